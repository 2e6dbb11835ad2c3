#!/usr/bin/env bash
# Passes when the program's main begins with endbr64, as x86-64 code built
# for control-flow protection begins every function that may be called
# indirectly: known from the machine code, apart from the flags.
#   endbr64_check.sh PROGRAM OBJDUMP
# OBJDUMP is the target's (it reads ELF and PE alike).
set -u
export LC_ALL=C # text is read byte for byte, whatever the user's locale
program=$1 objdump=$2
code=$("$objdump" -d "$program" 2>&1) || { echo "$program: $objdump cannot read it: $code" >&2; exit 1; }
first=$(awk '/<main>:$/ { getline; print; exit }' <<<"$code")
[ -n "$first" ] || { echo "$program: has no symbol main to disassemble" >&2; exit 1; }
[[ "$first" == *endbr64* ]] || { echo "$program: main does not begin with endbr64: $first" >&2; exit 1; }
echo "$program: main begins with endbr64"
