#!/usr/bin/env bash
# Proves that a check skips where it must: runs it and passes only when it
# exits with the status CTest counts as skipped (77), saying why on a line
# that matches PATTERN.
#   skips.sh PATTERN CHECK...
set -u
export LC_ALL=C # text is read byte for byte, whatever the user's locale
pattern=$1
shift
output=$("$@" 2>&1)
status=$?
# Indented, so that a record of the run does not take this test for one
# that skipped.
while IFS= read -r line; do printf '    %s\n' "$line"; done <<<"$output"
if [ "$status" -ne 77 ]; then
    echo "skips: the check did not skip (status $status)" >&2
    exit 1
fi
if ! LC_ALL=C grep -q -E -e "$pattern" <<<"$output"; then
    echo "skips: the check skipped, but with no line matching: $pattern" >&2
    exit 1
fi
echo "skips: skipped as it should, saying why"
