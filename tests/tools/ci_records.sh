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
# Each testcase element's status and name, as xmllint reads the XML.
for record in "${records[@]}"; do
    count=$(xmllint --xpath 'count(//testcase)' "$record")
    for ((i = 1; i <= count; i++)); do
        xmllint --xpath "concat(//testcase[$i]/@status, ' ', //testcase[$i]/@name)" "$record"
    done
done
