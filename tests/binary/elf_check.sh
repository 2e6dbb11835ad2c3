#!/usr/bin/env bash
# Checks a built program for what its build promises, as a distribution
# checks the binaries it ships:
#   elf_check.sh PROGRAM [OPTION...] [-- EMULATOR...]
# Always: its stack is not executable; with --linkage=dynamic (the
# default), it needs the C library alone; with --linkage=static-pie, it
# needs no library and no program interpreter, as it holds its C library
# and loads itself.
# --hardened=1: it is position independent and has full RELRO with
#   immediate binding, and it carries the architecture's control-flow
#   protection notes (x86's IBT and SHSTK, arm64's BTI and PAC) wherever
#   --probe=PROBE, built with the same flags, shows the toolchain gives them.
# --fortify-level=N, above 0: that level is in force, as PROBE (run under
#   EMULATOR, if given) prints it, and printf goes through __printf_chk
#   wherever PROBE shows the toolchain does that.
# --fortified-printf=1, as for any hardened, optimized g++ build on glibc:
#   printf goes through __printf_chk whatever PROBE shows.
# --nm=NM is the target's nm (nm by default).
set -u
export LC_ALL=C # text is read byte for byte, whatever the user's locale
program=$1
shift
linkage=dynamic hardened=0 fortify_level=0 fortified_printf=0 probe="" nm=nm
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    case $1 in
    --linkage=*) linkage=${1#*=} ;;
    --hardened=*) hardened=${1#*=} ;;
    --fortify-level=*) fortify_level=${1#*=} ;;
    --fortified-printf=*) fortified_printf=${1#*=} ;;
    --probe=*) probe=${1#*=} ;;
    --nm=*) nm=${1#*=} ;;
    *) echo "elf_check.sh: no option $1" >&2; exit 2 ;;
    esac
    shift
done
[ $# -eq 0 ] || shift
emulator=("$@")
failures=0

fail() {
    echo "$program: $1" >&2
    failures=$((failures + 1))
}

not_checked() {
    echo "not checked: $1"
}

calls_fortified_printf() {
    "$nm" --dynamic --undefined-only "$1" 2>/dev/null | grep -q ' __printf_chk'
}

# The features named in a binary's GNU property note, such as "x86 feature: IBT, SHSTK".
property_features() {
    readelf --wide --notes "$1" | sed -n 's/.*Properties: *\(.* feature: .*\)$/\1/p'
}

dynamic=$(readelf --wide --dynamic "$program" 2>&1) || { fail "is no ELF file that readelf reads: $dynamic"; exit 1; }
needed=$(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<<"$dynamic")
headers=$(readelf --wide --program-headers "$program")
interpreter=$(sed -n 's/.*Requesting program interpreter: \(.*\)]$/\1/p' <<<"$headers")
# A program without a GNU_STACK header gets an executable stack from most kernels.
stack=$(awk '$1 == "GNU_STACK" { print $(NF - 1) }' <<<"$headers")
case $stack in
"") fail "has no GNU_STACK header, so its stack may be executable" ;;
*E*) fail "has an executable stack (GNU_STACK $stack)" ;;
esac
case $linkage in
dynamic)
    # glibc's libc.so.6, FreeBSD's libc.so.7, musl's libc.so.
    [[ "$needed" =~ ^libc\.so(\.[0-9]+)?$ ]] || fail "needs $(tr '\n' ' ' <<<"$needed")instead of the C library alone"
    ;;
static-pie)
    [ -z "$needed" ] || fail "needs $(tr '\n' ' ' <<<"$needed")but a static program needs no library"
    [ -z "$interpreter" ] || fail "asks for the program interpreter $interpreter, which a static program does without"
    ;;
*) echo "elf_check.sh: no linkage $linkage" >&2; exit 2 ;;
esac

if [ "$hardened" = 1 ]; then
    grep -q '(FLAGS_1).*PIE' <<<"$dynamic" || fail "is not a position-independent executable"
    grep -q -E '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "does not bind immediately"
    grep -q GNU_RELRO <<<"$headers" || fail "has no GNU_RELRO segment"
    probe_features=$(property_features "$probe")
    if [ -n "$probe_features" ]; then
        [ "$(property_features "$program")" = "$probe_features" ] ||
            fail "does not carry the property note \"$probe_features\" that the probe does"
    else
        not_checked "control-flow protection notes: this toolchain's start files carry none, so no program built with it does (the probe built with the same flags has none either)"
    fi
else
    not_checked "PIE, RELRO and immediate binding: this build is not hardened"
fi

if [ "$fortify_level" -gt 0 ]; then
    probe_level=$("${emulator[@]}" "$probe") || fail "the probe $probe did not run"
    if [ "$probe_level" = -1 ]; then
        not_checked "the fortification level in force: this C library does not say (it has no __USE_FORTIFY_LEVEL)"
    else
        [ "$probe_level" = "$fortify_level" ] ||
            fail "fortification level in force is ${probe_level:-unknown}, not the promised $fortify_level"
    fi
    if calls_fortified_printf "$probe"; then
        calls_fortified_printf "$program" || fail "does not call the fortified printf"
    else
        not_checked "the fortified printf: this toolchain does not route printf to __printf_chk under these flags (the probe built with them does not either)"
    fi
else
    not_checked "fortified calls: this build promises none (a Debug build, no hardening, or a C library without them)"
fi
if [ "$fortified_printf" = 1 ]; then
    calls_fortified_printf "$program" ||
        fail "does not call __printf_chk, as every hardened, optimized g++ build on glibc does"
fi

exit $((failures > 0))
