#!/usr/bin/env bash
# Makes a copy of the source archive with one fault, for the source
# archive's checks to reject:
#   make_bad_source_archive.sh ARCHIVE OUTPUT PATH TEXT
# the source archive ARCHIVE with TEXT in the file PATH (from the
# archive's root), new or replaced.
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
archive=$1 output=$2 path=$3 text=$4
mkdir -p "$(dirname "$output")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xzf "$archive" -C "$work"
mkdir -p "$(dirname "$work/$path")"
printf '%s\n' "$text" >"$work/$path"
# Files alone, as the real archive holds.
(cd "$work" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) | tar -czf "$output" -C "$work" --no-recursion -T -
