#!/bin/sh
# Gathers the release files that the builds BUILD... made (as each lists them
# in release-files.txt) into DEST, with one SHA256SUMS over them all, and
# checks them there as a downloader would. A file that two builds made must
# be the same bytes from both (the source archive is).
#   gather_release_files.sh DEST BUILD...
set -eu
export LC_ALL=C # text is read byte for byte, whatever the user's locale
dest=$1
shift
here=$(dirname "$0")
umask 022
rm -rf "$dest"
mkdir -p "$dest"
names=""
for build in "$@"; do
    [ -f "$build/release-files.txt" ] || continue
    while read -r file; do
        [ -f "$file" ] || continue
        name=$(basename "$file")
        if [ -e "$dest/$name" ]; then
            cmp -s "$file" "$dest/$name" ||
                { echo "gather: two builds made $name, with other bytes ($file)" >&2; exit 1; }
            continue
        fi
        cp "$file" "$dest/$name"
        chmod 644 "$dest/$name"
        names="$names $name"
    done <"$build/release-files.txt"
done
# shellcheck disable=SC2086 # the names are words, none with a space
sh "$here/make_checksums.sh" "$dest" $names
(cd "$dest" && sha256sum -c SHA256SUMS)
