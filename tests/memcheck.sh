#!/usr/bin/env bash
# Runs a program under valgrind's memcheck, failing on any error or leak,
# and on the program's own failure.
# Where valgrind cannot start the program at all, as for a 32-bit program
# on a 64-bit machine without that C library's debugging symbols, the
# check is skipped (status 77) with valgrind's reason.
#   memcheck.sh PROGRAM
set -u
log=$(mktemp)
trap 'rm -f "$log"' EXIT
valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
    --errors-for-leak-kinds=definite,indirect --quiet --log-file="$log" "$1" >/dev/null
status=$?
if grep -q 'Fatal error at startup' "$log"; then
    echo "skipped: valgrind cannot start $1 here:"
    sed 's/^valgrind: */    /' "$log"
    exit 77
fi
cat "$log" >&2
if [ "$status" -eq 99 ]; then
    echo "valgrind found memory errors in $1" >&2
elif [ "$status" -ne 0 ]; then
    echo "$1 failed under valgrind with status $status" >&2
fi
if ! readelf --wide --program-headers "$1" | grep -q 'program interpreter'; then
    echo "not checked: leaks: valgrind sees allocations through a malloc it preloads, and a static program loads nothing"
fi
exit "$status"
