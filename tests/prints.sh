#!/usr/bin/env bash
# Passes when COMMAND succeeds printing exactly TEXT, a line.
#   prints.sh TEXT COMMAND...
set -u
export LC_ALL=C # text is read byte for byte, whatever the user's locale
text=$1
shift
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || { echo "prints: the command failed (status $status)" >&2; exit 1; }
[ "$output" = "$text" ] || { echo "prints: the command printed other than: $text" >&2; exit 1; }
