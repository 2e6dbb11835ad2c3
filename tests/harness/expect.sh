#!/usr/bin/env bash
# Runs a check and passes only when it ends as expected:
#   expect.sh fails PATTERN [--good N GOOD...] CHECK...
#                                      it fails, printing a line that matches
#                                      PATTERN: the proof that a check can fail,
#                                      run on a known-bad input. A skip (77)
#                                      proves nothing, and fails it, but where
#                                      GOOD, the N words of the same check on
#                                      its good input, skips too, for the same
#                                      reason: then it is reported skipped
#   expect.sh skips PATTERN CHECK...   it skips (77), saying why on a line that
#                                      matches PATTERN
#   expect.sh prints TEXT COMMAND...   it succeeds, printing exactly TEXT
set -u
export LC_ALL=C # text is read byte for byte, whatever the user's locale
mode=$1 expected=$2
shift 2
good=()
if [ "$mode" = fails ] && [ "${1:-}" = --good ]; then
    good=("${@:3:$2}")
    shift $(($2 + 2))
fi
output=$("$@" 2>&1)
status=$?

# The first line a skip printed, each word of its own command that the
# other command lacks (the input) put as "INPUT", so that the reasons of
# the two runs compare.
skip_reason() {
    local line words word
    line=$(head -n 1 <<<"$1")
    shift
    words=("$@")
    for word in "${words[@]}"; do
        [ -n "$word" ] || continue
        line=${line//"$word"/INPUT}
    done
    printf '%s\n' "$line"
}

# Words of the array named $1 that the one named $2 lacks.
only_in() {
    local -n from=$1 other=$2
    local word
    for word in "${from[@]}"; do
        [[ " ${other[*]} " == *" $word "* ]] || printf '%s\n' "$word"
    done
}

# A skip of the known-bad input stands only as the good input's own.
skipped_as_the_good_input() {
    # shellcheck disable=SC2034 # read through only_in's nameref
    local good_output good_status bad_reason good_reason bad_words good_words checked=("$@")
    if [ ${#good[@]} -eq 0 ]; then
        echo "rejects: the check skipped its known-bad input, and so proves nothing" >&2
        return 1
    fi
    good_output=$("${good[@]}" 2>&1)
    good_status=$?
    if [ "$good_status" -ne 77 ]; then
        echo "rejects: the check skipped its known-bad input, but not its good one (status $good_status)" >&2
        return 1
    fi
    mapfile -t bad_words < <(only_in checked good)
    mapfile -t good_words < <(only_in good checked)
    bad_reason=$(skip_reason "$output" "${bad_words[@]}")
    good_reason=$(skip_reason "$good_output" "${good_words[@]}")
    if [ "$bad_reason" != "$good_reason" ]; then
        echo "rejects: the check skipped its known-bad input for another reason than its good one: $good_reason" >&2
        return 1
    fi
    echo "rejects: skipped, as the check skips its good input too, for the same reason"
    return 77
}

fails() {
    printf '%s\n' "$output"
    if [ "$status" -eq 0 ]; then
        echo "rejects: the check accepted a known-bad input" >&2
        return 1
    fi
    [ "$status" -ne 77 ] || { skipped_as_the_good_input "$@"; return; }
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
fails) fails "$@" ;;
skips) skips ;;
prints) prints ;;
*) echo "expect.sh: no mode $mode" >&2; exit 2 ;;
esac
