#!/usr/bin/env bash
# Makes installed trees in DEST with one fault each, from what the build
# made, for the install check to reject:
#   make_bad_trees.sh BUILD CONFIG PROGRAMS COMPONENTS DEST SILENT FAILING OTHER BAD_PAGE
# missing (no share/doc/sums/copyright), extra (a stray file),
# not-executable, silent, failing and other-output (bin/sumcensus not
# executable, or replaced by the program SILENT that prints nothing,
# FAILING that fails, or OTHER that prints something else) and bad-page
# (its page replaced by BAD_PAGE, compressed). Those whose fault is in
# sumcensus hold no sumsample, which is slow under an emulator. BUILD's
# components (comma-separated) of CONFIG are installed a component at a
# time, so that its install_manifest.txt stays as it is.
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
build=$1 config=$2 programs=$3 components=$4 dest=$5 silent=$6 failing=$7 other=$8 bad_page=$9
configuration=()
[ -z "$config" ] || configuration=(--config "$config")
census=$(cd "$programs" && echo sumcensus*)
sampler=$(cd "$programs" && echo sumsample*)
rm -rf "$dest"
for kind in missing extra not-executable silent failing other-output bad-page; do
    for component in ${components//,/ }; do
        cmake --install "$build" "${configuration[@]}" --prefix "$dest/$kind" --component "$component" >/dev/null
    done
done
for kind in not-executable silent failing other-output bad-page; do
    rm "$dest/$kind/bin/$sampler"
done
rm "$dest/missing/share/doc/sums/copyright"
echo "left behind" >"$dest/extra/share/doc/sums/stray.txt"
chmod a-x "$dest/not-executable/bin/$census"
cp "$silent" "$dest/silent/bin/$census"
cp "$failing" "$dest/failing/bin/$census"
cp "$other" "$dest/other-output/bin/$census"
gzip -n -c "$bad_page" >"$dest/bad-page/share/man/man1/sumcensus.1.gz"
