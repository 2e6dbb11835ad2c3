#!/usr/bin/env bash
# Makes, in DEST, build directories that hold nothing but release files and
# their list, for the checks of gathering and of checksums:
#   gather/one, gather/same    a source archive and an RPM package, the same
#   gather/other               the same RPM, and a source archive of other bytes
#   partial-checksums          two release files, a SHA256SUMS naming the first
#   make_fake_builds.sh DEST
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
dest=$1
rm -rf "$dest/gather" "$dest/partial-checksums"
for build in one same other; do
    dir=$dest/gather/$build
    mkdir -p "$dir"
    if [ "$build" = other ]; then
        echo "another release file" >"$dir/sums-0.tar.gz"
    else
        echo "a release file" >"$dir/sums-0.tar.gz"
    fi
    echo "a package" >"$dir/sums-0-1.x86_64.rpm"
    printf '%s\n' "$dir/sums-0-1.x86_64.rpm" "$dir/sums-0.tar.gz" >"$dir/release-files.txt"
done
partial=$dest/partial-checksums
mkdir -p "$partial"
echo "a release file" >"$partial/sums-0.tar.gz"
echo "another release file" >"$partial/sums-0.rpm"
printf '%s\n' "$partial/sums-0.tar.gz" "$partial/sums-0.rpm" >"$partial/release-files.txt"
(cd "$partial" && sha256sum sums-0.tar.gz >SHA256SUMS)
