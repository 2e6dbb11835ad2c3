#!/usr/bin/env bash
# The one reader of CI's records of ctest runs: the JUnit files that `ctest
# --output-junit` writes into BUILD/ci-ran, or the one RECORD named. Prints,
# for each test of each run, its status as CTest gave it (run, fail,
# notrun, disabled) and its name, a line each.
#   ci_records.sh BUILD
#   ci_records.sh RECORD
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
if [ -d "$1" ]; then
    shopt -s nullglob
    records=("$1"/ci-ran/*.xml)
else
    records=("$1")
fi
[ ${#records[@]} -gt 0 ] || exit 0
# CTest writes a test as a testcase element on one line, and what it
# printed escaped, so that no line of it opens an element.
awk '
    function text(s) {
        gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s)
        gsub(/&apos;/, "'\''", s); gsub(/&amp;/, "\\&", s)
        return s
    }
    /^\t<testcase name="/ {
        name = $0; sub(/^\t<testcase name="/, "", name); sub(/".*/, "", name)
        status = $0; sub(/.* status="/, "", status); sub(/".*/, "", status)
        print status " " text(name)
    }' "${records[@]}"
