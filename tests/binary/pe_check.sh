#!/usr/bin/env bash
# Checks a built Windows program for what its build promises:
#   pe_check.sh PROGRAM HARDENED OBJDUMP NM
# Always: it imports only the system's DLLs and its C runtime, the compiler's
# own runtime being linked in. When HARDENED is 1: address-space layout
# randomization with high entropy (DYNAMIC_BASE, HIGH_ENTROPY_VA), no
# executable data (NX_COMPAT), and the stack protector's runtime linked in.
# OBJDUMP and NM are the target's.
set -u
export LC_ALL=C # text is read byte for byte, whatever the user's locale
program=$1 hardened=$2 objdump=$3 nm=$4
failures=0

fail() {
    echo "$program: $1" >&2
    failures=$((failures + 1))
}

headers=$("$objdump" -p "$program" 2>&1) || { fail "is no PE file that $objdump reads: $headers"; exit 1; }
# The system's own DLLs, and its C runtimes: msvcrt, or the universal one.
system_dll='^(kernel32|advapi32|user32|ntdll|msvcrt|ucrtbase|api-ms-win-[a-z0-9-]+)\.dll$'
while read -r dll; do
    [[ "${dll,,}" =~ $system_dll ]] || fail "imports $dll, which is not the system's"
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")

if [ "$hardened" = 1 ]; then
    for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
        grep -q -w "$flag" <<<"$headers" || fail "lacks the DLL characteristic $flag"
    done
    "$nm" "$program" | grep -q ' T __stack_chk_fail$' || fail "carries no stack protector"
else
    echo "not checked: randomization, no executable data and the stack protector: this build is not hardened"
fi
exit $((failures > 0))
