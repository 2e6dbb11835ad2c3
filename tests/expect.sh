#!/usr/bin/env bash
# Runs a check and passes only when it ends as expected:
#   expect.sh fails PATTERN CHECK...   it fails, printing a line that matches
#                                      PATTERN: the proof that a check can fail,
#                                      run on a known-bad input; a check that
#                                      skips (77) is reported skipped, as alone
#   expect.sh skips PATTERN CHECK...   it skips (77), saying why on a line that
#                                      matches PATTERN
#   expect.sh prints TEXT COMMAND...   it succeeds, printing exactly TEXT
set -u
export LC_ALL=C # text is read byte for byte, whatever the user's locale
mode=$1 expected=$2
shift 2
output=$("$@" 2>&1)
status=$?

fails() {
    printf '%s\n' "$output"
    if [ "$status" -eq 0 ]; then
        echo "rejects: the check accepted a known-bad input" >&2
        return 1
    fi
    [ "$status" -ne 77 ] || return 77
    if ! grep -q -E -e "$expected" <<<"$output"; then
        echo "rejects: the check failed (status $status), but with no line matching: $expected" >&2
        return 1
    fi
    echo "rejects: failed as it should (status $status)"
}

skips() {
    # Indented, so that a record of the run does not take this test for one
    # that skipped.
    while IFS= read -r line; do printf '    %s\n' "$line"; done <<<"$output"
    if [ "$status" -ne 77 ]; then
        echo "skips: the check did not skip (status $status)" >&2
        return 1
    fi
    if ! grep -q -E -e "$expected" <<<"$output"; then
        echo "skips: the check skipped, but with no line matching: $expected" >&2
        return 1
    fi
    echo "skips: skipped as it should, saying why"
}

prints() {
    printf '%s\n' "$output"
    [ "$status" -eq 0 ] || { echo "prints: the command failed (status $status)" >&2; return 1; }
    [ "$output" = "$expected" ] || { echo "prints: the command printed other than: $expected" >&2; return 1; }
}

case $mode in
fails) fails ;;
skips) skips ;;
prints) prints ;;
*) echo "expect.sh: no mode $mode" >&2; exit 2 ;;
esac
