#!/usr/bin/env bash
# Copies BUILD's SHA256SUMS into DEST and DEST-tampered, each made anew,
# for the signing checks to sign, and one of them to change after.
#   copy_checksums.sh BUILD DEST
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
build=$1 dest=$2
rm -rf "$dest" "$dest-tampered"
mkdir -p "$dest" "$dest-tampered"
cp "$build/SHA256SUMS" "$dest/"
cp "$build/SHA256SUMS" "$dest-tampered/"
