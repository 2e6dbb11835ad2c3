#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands there: both
# programs, both compressed man pages, the licence, copyright and changelog,
# and programs that run and print what the built ones do.
#   install_check.sh BUILD_DIR [EMULATOR...]
set -eu
build=$1
shift
emulator=("$@")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

# The report of the program $1, or a failure if it did not run cleanly.
report_of() {
    local out
    out=$("${emulator[@]}" "$1") || { echo "$1 failed with status $?" >&2; return 1; }
    [ -n "$out" ] || { echo "$1 printed nothing" >&2; return 1; }
    printf '%s\n' "$out"
}

cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
for file in bin/sumsample bin/sumcensus share/man/man1/sumsample.1.gz share/man/man1/sumcensus.1.gz \
    share/doc/sums/LICENSE share/doc/sums/copyright share/doc/sums/changelog.gz; do
    [ -f "$prefix/$file" ] || { echo "missing $file" >&2; status=1; }
done
for program in sumsample sumcensus; do
    [ -x "$prefix/bin/$program" ] || { echo "$program is not executable" >&2; status=1; continue; }
    installed=$(report_of "$prefix/bin/$program") || { status=1; continue; }
    built=$(report_of "$build/$program") || { status=1; continue; }
    [ "$installed" = "$built" ] || { echo "installed $program differs" >&2; status=1; }
done
exit "$status"
