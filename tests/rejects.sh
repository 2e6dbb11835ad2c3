#!/usr/bin/env bash
# Proves that a check can fail: runs it on a known-bad input and passes only
# when it fails for the expected reason, a line matching PATTERN.
#   rejects.sh PATTERN CHECK...
# A check that skips (status 77) is reported skipped, as it would be alone.
set -u
export LC_ALL=C # text is read byte for byte, whatever the user's locale
pattern=$1
shift
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" -eq 0 ]; then
    echo "rejects: the check accepted a known-bad input" >&2
    exit 1
fi
[ "$status" -ne 77 ] || exit 77
if ! grep -q -E -e "$pattern" <<<"$output"; then
    echo "rejects: the check failed (status $status), but with no line matching: $pattern" >&2
    exit 1
fi
echo "rejects: failed as it should (status $status)"
