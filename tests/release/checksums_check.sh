#!/usr/bin/env bash
# Checks a build's SHA256SUMS as a downloader does: it names every release
# file the build made (those of BUILD/release-files.txt that are there), and
# the list and the files it names, copied from BUILD into DOWNLOAD, pass
# `sha256sum -c`.
#   checksums_check.sh BUILD DOWNLOAD [tampered]
# With "tampered", the first file gets one byte more after the copy, and the
# check must fail naming it.
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
build=$1 download=$2 tamper=${3:-}
[ -s "$build/SHA256SUMS" ] || { echo "$build has no SHA256SUMS" >&2; exit 1; }
rm -rf "$download"
mkdir -p "$download"
cp "$build/SHA256SUMS" "$download/"
mapfile -t names < <(sed 's/^[0-9a-f]* [ *]//' "$build/SHA256SUMS")
while read -r file; do
    [ -f "$file" ] || continue
    printf '%s\n' "${names[@]}" | grep -q -x -F "$(basename "$file")" ||
        { echo "SHA256SUMS leaves out $(basename "$file"), which the build made" >&2; exit 1; }
done <"$build/release-files.txt"
for name in "${names[@]}"; do
    [[ "$name" != */* ]] || { echo "SHA256SUMS names $name, not a bare file name" >&2; exit 1; }
    cp "$build/$name" "$download/"
done
[ "$tamper" != tampered ] || printf x >>"$download/${names[0]}"
cd "$download"
sha256sum -c SHA256SUMS
