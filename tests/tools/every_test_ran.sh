#!/usr/bin/env bash
# Proves that CI ran every test of every build it made: each ctest run in a
# build writes its JUnit record there, and the records must name every test
# the build has.
#   every_test_ran.sh record BUILD      makes room for the record of a run in
#                                       BUILD and prints the file for
#                                       `ctest --output-junit`
#   every_test_ran.sh check BUILD...    fails naming each test of each BUILD
#                                       that no recorded run ran, and each
#                                       test that skipped in every BUILD
#                                       that has it
#   every_test_ran.sh tools BUILD       fails naming each test of the newest
#                                       run in BUILD that skipped for want
#                                       of a tool, and its package
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
here=$(cd "$(dirname "$0")" && pwd)
mode=$1
shift

record() {
    local build=$1
    [ -f "$build/CTestTestfile.cmake" ] || { echo "$build: no build here to record a run of" >&2; return 1; }
    mkdir -p "$build/ci-ran"
    echo "$(cd "$build/ci-ran" && pwd)/$(date +%s%N).xml"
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
        all=$(cmake -DRECORD="$record" -DPRINT=tests -P "$here/../../cmake/test_records.cmake" | cut -f1 | sort -u)
        ran=$(bash "$here/ci_records.sh" "$build" | cut -d' ' -f2- | sort -u)
        missing=$(comm -23 <(echo "$all") <(echo "$ran"))
        if [ -n "$missing" ]; then
            echo "$build: no CI step ran $(wc -l <<<"$missing") of its tests:" >&2
            while read -r test; do echo "    $test"; done <<<"$missing" >&2
            failed=1
        else
            echo "$build: every one of its $(wc -l <<<"$all") tests ran"
        fi
        passed+=$(bash "$here/ci_records.sh" "$build" | sed -n 's/^run //p')$'\n'
        every+=$all$'\n'
    done
    # A check that skips in every build CI makes proves nothing there: its
    # fact, or its tool, is wrong.
    never=$(comm -23 <(grep . <<<"${every:-}" | sort -u) <(grep . <<<"$passed" | sort -u))
    if [ -n "$never" ]; then
        echo "$(wc -l <<<"$never") tests skipped in every build that has them:" >&2
        while read -r test; do echo "    $test"; done <<<"$never" >&2
        failed=1
    fi
    return "$failed"
}

# A test that skipped in the newest run, one of whose TOOLs, as CTest
# records its command, the lookup would skip for.
tools() {
    local build=$1 newest record skipped lacking="" name tool package looked
    newest=$(compgen -G "$build/ci-ran/*.xml" | sort | tail -n 1) ||
        { echo "$build: ctest has recorded no run here" >&2; return 1; }
    skipped=$(bash "$here/ci_records.sh" "$newest" | sed -n 's/^notrun //p')
    record=$(mktemp)
    # shellcheck disable=SC2064 # the file is this call's
    trap "rm -f '$record'" RETURN
    ctest --test-dir "$build" --show-only=json-v1 >"$record"
    while IFS=$'\t' read -r name tool package; do
        grep -q -x -F -e "$name" <<<"$skipped" || continue
        looked=0
        bash "$here/../harness/require_tool.sh" "$tool" "$package" true >/dev/null 2>&1 || looked=$?
        [ "$looked" -eq 77 ] || continue
        lacking+="    $name: $tool is not installed (Debian package $package)"$'\n'
    done < <(cmake -DRECORD="$record" -DPRINT=tools -P "$here/../../cmake/test_records.cmake")
    if [ -n "$lacking" ]; then
        echo "$build: tests skipped for want of a tool that this run should have installed:" >&2
        printf '%s' "$lacking" >&2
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
