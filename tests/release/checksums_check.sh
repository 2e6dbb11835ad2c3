#!/usr/bin/env bash
# Checks a build's SHA256SUMS as a downloader does, in DOWNLOAD, the
# folder of a download (make_downloads.sh): it names every release file the
# build BUILD made (those of BUILD/release-files.txt that are there), each
# by a bare name, and the files it names pass `sha256sum -c` there.
#   checksums_check.sh BUILD DOWNLOAD
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
build=$1 download=$2
[ -s "$download/SHA256SUMS" ] || { echo "$download has no SHA256SUMS" >&2; exit 1; }
mapfile -t names < <(sed 's/^[0-9a-f]* [ *]//' "$download/SHA256SUMS")
while read -r file; do
    [ -f "$file" ] || continue
    printf '%s\n' "${names[@]}" | grep -q -x -F "$(basename "$file")" ||
        { echo "SHA256SUMS leaves out $(basename "$file"), which the build made" >&2; exit 1; }
done <"$build/release-files.txt"
for name in "${names[@]}"; do
    [[ "$name" != */* ]] || { echo "SHA256SUMS names $name, not a bare file name" >&2; exit 1; }
done
cd "$download"
sha256sum -c SHA256SUMS
