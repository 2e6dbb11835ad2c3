#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands there: both
# programs, both compressed man pages, the licence, copyright and changelog,
# and programs that print what the built ones do.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
for file in bin/sumsample bin/sumcensus share/man/man1/sumsample.1.gz share/man/man1/sumcensus.1.gz \
    share/doc/sums/LICENSE share/doc/sums/copyright share/doc/sums/changelog.gz; do
    [ -f "$prefix/$file" ] || { echo "missing $file" >&2; status=1; }
done
for program in sumsample sumcensus; do
    [ -x "$prefix/bin/$program" ] || { echo "$program is not executable" >&2; status=1; continue; }
    cmp <("$prefix/bin/$program") <("$build/$program") || { echo "installed $program differs" >&2; status=1; }
done
exit "$status"
