#!/usr/bin/env bash
# Checks a built program as a distribution checks the binaries it ships:
# it needs the C library alone, is position independent, has full RELRO with
# immediate binding, and writes through the fortified printf.
set -u
program=$1
failures=0

fail() {
    echo "$program: $1" >&2
    failures=$((failures + 1))
}

dynamic=$(readelf --wide --dynamic "$program") || exit 1
needed=$(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<<"$dynamic")
[ "$needed" = "libc.so.6" ] || fail "needs $(tr '\n' ' ' <<<"$needed")instead of libc.so.6 alone"
grep -q '(FLAGS_1).*PIE' <<<"$dynamic" || fail "is not a position-independent executable"
grep -q -E '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "does not bind immediately"

readelf --wide --program-headers "$program" | grep -q GNU_RELRO || fail "has no GNU_RELRO segment"
nm --dynamic --undefined-only "$program" | grep -q ' __printf_chk' || fail "does not call the fortified printf"

exit $((failures > 0))
