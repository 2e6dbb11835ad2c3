#!/usr/bin/env bash
# The one reader of CI's records of the ctest runs in a build: the JUnit
# files that `ctest --output-junit` wrote into BUILD/ci-ran. Prints, for
# each test of each run, its status as CTest gave it (run, fail, notrun,
# disabled) and its name, a line each; with --skips, only the newest run's
# skipped tests, each line they printed after the name and ": ".
#   ci_records.sh BUILD
#   ci_records.sh --skips BUILD
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
skips=
if [ "$1" = --skips ]; then
    skips=1
    shift
fi
build=$1
shopt -s nullglob
records=("$build"/ci-ran/*.xml)
if [ -n "$skips" ] && [ ${#records[@]} -gt 0 ]; then
    records=("$(printf '%s\n' "${records[@]}" | sort | tail -n 1)")
fi
[ ${#records[@]} -gt 0 ] || exit 0
# CTest writes a test as a testcase element on one line, and what it
# printed inside system-out, escaped, so that no line of it opens an
# element.
awk -v skips="$skips" '
    function text(s) {
        gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s)
        gsub(/&apos;/, "'\''", s); gsub(/&amp;/, "\\&", s)
        return s
    }
    /^\t<testcase name="/ {
        name = $0; sub(/^\t<testcase name="/, "", name); sub(/".*/, "", name); name = text(name)
        status = $0; sub(/.* status="/, "", status); sub(/".*/, "", status)
        if (!skips) print status " " name
        next
    }
    /^\t\t<system-out>/ { out = 1; sub(/^\t\t<system-out>/, "") }
    out {
        line = $0
        if (sub(/<\/system-out>$/, "", line)) out = 0
        if (skips && status == "notrun" && line != "") print name ": " text(line)
    }' "${records[@]}"
