#!/usr/bin/env bash
# The harness itself: in a small suite made with the harness module MODULE,
# a test whose build lacks a fact, a tool or a table row's fact is reported
# skipped (CTest's record of the run, its JUnit file, says notrun) with its
# reason in its command as CTest records it (ctest --show-only=json-v1),
# and the others pass (run).
#   harness_check.sh MODULE WORK
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
module=$1 work=$2
fixture=$(dirname "$0")/fixtures/harness
rm -rf "$work"
cmake -S "$fixture" -B "$work" -DSUMS_TEST_MODULE="$module" >/dev/null
# The run as CTest records it, read by CI's one reader of such records,
# in CTest's words: run (passed), fail, notrun (skipped).
ctest --test-dir "$work" --output-junit "$work/run.xml" >/dev/null 2>&1 || true
results=$(bash "$(dirname "$0")/ci_records.sh" "$work/run.xml")
ctest --test-dir "$work" --show-only=json-v1 >"$work/record.json"
command=$(cmake -DRECORD="$work/record.json" -DPRINT=command -DTEST=needs_a_lacking_fact \
    -P "$(dirname "$0")/../../cmake/test_records.cmake")
failed=0
while read -r test expected; do
    got=$(awk -v test="$test" '$2 == test { print $1 }' <<<"$results")
    if [ "$got" != "$expected" ]; then
        echo "$test: ${got:-not recorded}, not $expected" >&2
        failed=1
    fi
done <<'TABLE'
needs_a_lacking_fact notrun
needs_a_present_fact run
needs_a_missing_tool notrun
row_rejects run
row_needing_a_lacking_fact notrun
TABLE
if ! grep -q -F 'this fixture lacks it' <<<"$command"; then
    echo "the reason for skipping needs_a_lacking_fact is not in its command, as CTest records it" >&2
    failed=1
fi
[ "$failed" -eq 0 ] && echo "every test of the harness's own suite ran or skipped as it should"
exit "$failed"
