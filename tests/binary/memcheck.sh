#!/usr/bin/env bash
# Runs a program under valgrind's memcheck, failing on any error or leak,
# and on the program's own failure.
# Where valgrind cannot start the program at all, as for a 32-bit program
# on a 64-bit machine without that C library's debugging symbols, the
# check is skipped (status 77) with valgrind's reason; so is one where
# valgrind cannot decode an instruction that the processor runs (AVX-512,
# say, in a build for the machine's own processor).
#   memcheck.sh PROGRAM
set -u
export LC_ALL=C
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
# Where valgrind stops on an instruction it cannot decode, the fault is
# valgrind's when the program runs without it; a program that stops there
# without valgrind too has an illegal instruction of its own.
if grep -q 'default action of signal 4 (SIGILL)' "$log"; then
    "$1" >/dev/null 2>&1
    native=$?
    if [ "$native" -ne 132 ]; then
        echo "skipped: valgrind cannot decode an instruction of $1, which runs on this processor without it:"
        sed 's/^==[0-9]*== */    /' "$log"
        exit 77
    fi
    cat "$log" >&2
    echo "$1 stops on an illegal instruction without valgrind too" >&2
    exit 1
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
