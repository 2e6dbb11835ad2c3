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
# Each testcase element's name and status attributes, as xmllint selects
# them, in the document's order: a line each, the name first, the value in
# XML's escapes, which are undone.
for record in "${records[@]}"; do
    xmllint --xpath '//testcase/@name | //testcase/@status' "$record" |
        sed -e 's/^ [a-z]*="\(.*\)"$/\1/' -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&quot;/"/g' \
            -e "s/&apos;/'/g" -e 's/&amp;/\&/g' |
        paste - - | awk -F '\t' '{ print $2 " " $1 }'
done
