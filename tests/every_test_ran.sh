#!/usr/bin/env bash
# Proves that CI ran every test of every build it made: each ctest run in a
# build is recorded there, and the records must name every test it has.
#   every_test_ran.sh record BUILD      keeps the list of tests that the last
#                                       ctest run in BUILD ran
#   every_test_ran.sh check BUILD...    fails naming each test of each BUILD
#                                       that no recorded run ran, and each
#                                       test that skipped in every BUILD
#                                       that has it
#   every_test_ran.sh tools BUILD       fails naming each test of the last
#                                       ctest run in BUILD that skipped for
#                                       want of a tool, and its package
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
here=$(cd "$(dirname "$0")" && pwd)
mode=$1
shift

record() {
    local build=$1 log=$1/Testing/Temporary/LastTest.log
    [ -s "$log" ] || { echo "$build: ctest has run nothing here" >&2; return 1; }
    mkdir -p "$build/ci-ran"
    cp "$log" "$build/ci-ran/$(date +%s%N).log"
}

# The tests that passed, not skipped, in the recorded runs of the build $1:
# a skip says why on a line of its own, which a pass never prints
# (GoogleTest's begins "[  SKIPPED ]").
passed_in() {
    (cat "$1"/ci-ran/*.log 2>/dev/null || true) | awk '
        /^[0-9]+\/[0-9]+ Testing: / { test = $3; skipped = 0 }
        /^skipped: / || /^\[  SKIPPED \]/ { skipped = 1 }
        /^Test Passed\.$/ && !skipped { print test }'
}

check() {
    local build all ran missing never failed=0 passed="" every="" record
    record=$(mktemp)
    # shellcheck disable=SC2064 # the file is this call's
    trap "rm -f '$record'" RETURN
    for build in "$@"; do
        if [ ! -f "$build/CTestTestfile.cmake" ]; then
            echo "$build: no such build, so no step ran its tests" >&2
            failed=1
            continue
        fi
        ctest --test-dir "$build" --show-only=json-v1 >"$record"
        all=$(cmake -DRECORD="$record" -DPRINT=names -P "$here/../cmake/test_records.cmake" | LC_ALL=C sort -u)
        ran=$( (cat "$build"/ci-ran/*.log 2>/dev/null || true) | sed -n 's/^[0-9]*\/[0-9]* Testing: //p' | LC_ALL=C sort -u)
        missing=$(LC_ALL=C comm -23 <(echo "$all") <(echo "$ran"))
        if [ -n "$missing" ]; then
            echo "$build: no CI step ran $(wc -l <<<"$missing") of its tests:" >&2
            while read -r test; do echo "    $test"; done <<<"$missing" >&2
            failed=1
        else
            echo "$build: every one of its $(wc -l <<<"$all") tests ran"
        fi
        passed+=$(passed_in "$build")$'\n'
        every+=$all$'\n'
    done
    # A check that skips in every build CI makes proves nothing there: its
    # fact, or its tool, is wrong.
    never=$(LC_ALL=C comm -23 <(grep . <<<"${every:-}" | LC_ALL=C sort -u) <(grep . <<<"$passed" | LC_ALL=C sort -u))
    if [ -n "$never" ]; then
        echo "$(wc -l <<<"$never") tests skipped in every build that has them:" >&2
        while read -r test; do echo "    $test"; done <<<"$never" >&2
        failed=1
    fi
    return "$failed"
}

# A check that needs a tool says, as it skips, which package has it.
tools() {
    local build=$1 log=$1/Testing/Temporary/LastTest.log lacking
    [ -s "$log" ] || { echo "$build: ctest has run nothing here" >&2; return 1; }
    lacking=$(awk '/^[0-9]+\/[0-9]+ Testing: / { test = $3 }
        /^skipped: .* is not installed \(Debian package .*\)$/ { print "    " test ": " substr($0, 10) }' "$log")
    if [ -n "$lacking" ]; then
        echo "$build: tests skipped for want of a tool that this run should have installed:" >&2
        echo "$lacking" >&2
        return 1
    fi
    echo "$build: no test skipped for want of a tool"
}

case $mode in
record) record "$@" ;;
check) check "$@" ;;
tools) tools "$@" ;;
*) echo "every_test_ran.sh: no mode $mode" >&2; exit 2 ;;
esac
