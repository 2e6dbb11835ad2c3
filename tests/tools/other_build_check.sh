#!/usr/bin/env bash
# What another build of the tree takes from the caller: configured by
# other_build.sh with OPTIONs, and CPPFLAGS, CXXFLAGS and LDFLAGS set, a
# small project's cache holds none of them (EXPECT dropped) or all
# (EXPECT kept).
#   other_build_check.sh EXPECT WORK [OPTION...]
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
here=$(cd "$(dirname "$0")" && pwd)
expect=$1 work=$2
shift 2
rm -rf "$work"
CPPFLAGS=-DSUMS_CALLERS_CPPFLAG CXXFLAGS=-DSUMS_CALLERS_CXXFLAG LDFLAGS=-Wl,--defsym=sums_callers_ldflag=0 \
    bash "$here/../harness/other_build.sh" --configure-only "$@" "$here/fixtures/flags-project" "$work"
cache=$(cmake -N -LA "$work")
failed=0
for flag in SUMS_CALLERS_CPPFLAG SUMS_CALLERS_CXXFLAG sums_callers_ldflag; do
    if grep -q -e "$flag" <<<"$cache"; then
        [ "$expect" = kept ] || { echo "the build holds the caller's $flag" >&2; failed=1; }
    else
        [ "$expect" = dropped ] || { echo "the build lacks the caller's $flag" >&2; failed=1; }
    fi
done
[ "$failed" -eq 0 ] && echo "the caller's flags are $expect"
exit "$failed"
