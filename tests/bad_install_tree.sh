#!/usr/bin/env bash
# Makes the known-bad installed trees that the tree check must reject: the
# build installed into DEST/missing with FILE removed, and into DEST/extra
# with a stray file added.
#   bad_install_tree.sh BUILD DEST FILE
set -eu
build=$1 dest=$2 file=$3
rm -rf "$dest"
for kind in missing extra; do
    cmake --install "$build" --prefix "$dest/$kind" >/dev/null
done
rm "$dest/missing/$file"
mkdir -p "$dest/extra/share/doc/sums"
echo "left behind" >"$dest/extra/share/doc/sums/stray.txt"
