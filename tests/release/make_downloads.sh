#!/usr/bin/env bash
# Makes DEST as a downloader's folder after fetching BUILD's release files:
# the SHA256SUMS and every file it names, copied from BUILD; and
# DEST-tampered, the same with its first file one byte longer, for the
# check of the checksums to reject.
#   make_downloads.sh BUILD DEST
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
build=$1 dest=$2
[ -s "$build/SHA256SUMS" ] || { echo "$build has no SHA256SUMS" >&2; exit 1; }
rm -rf "$dest" "$dest-tampered"
mkdir -p "$dest"
cp "$build/SHA256SUMS" "$dest/"
mapfile -t names < <(sed 's/^[0-9a-f]* [ *]//' "$build/SHA256SUMS")
for name in "${names[@]}"; do
    [[ "$name" != */* ]] || { echo "SHA256SUMS names $name, not a bare file name" >&2; exit 1; }
    [ ! -f "$build/$name" ] || cp "$build/$name" "$dest/"
done
cp -R "$dest" "$dest-tampered"
printf x >>"$dest-tampered/${names[0]}"
