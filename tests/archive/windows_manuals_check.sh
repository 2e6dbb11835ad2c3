#!/usr/bin/env bash
# The manuals a Windows archive carries as text, in DOC, speak of Windows:
# the sampler's figures are those of REPORT (msvcrt's), none names a Unix
# shell's syntax, a Unix path, a Unix signal, a Unix C library or a manual
# page's section, and none splits a word across lines with a hyphen, which
# a text editor shows as two.
#   windows_manuals_check.sh DOC REPORT
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
doc=$1 report=$2
failed=0
figures=$(sed -n 's/^Valid sums: //p' <<<"$report")
tr -d '\r' <"$doc/sumsample.txt" | grep -q -F "Valid sums: $figures" ||
    { echo "$doc/sumsample.txt does not show this platform's figures, $figures valid sums"; failed=1; }
for manual in "$doc"/*.txt; do
    unix=$(tr -d '\r' <"$manual" | grep -n -E '<\(|/usr/|SIGPIPE|^ *\$ |musl|GNU C library|[a-z]\([1-8]\)' || true)
    if [ -n "$unix" ]; then
        echo "$manual speaks of Unix:"
        while IFS= read -r line; do printf '    %s\n' "$line"; done <<<"$unix"
        failed=1
    fi
    split=$(tr -d '\r' <"$manual" | grep -n -E '[[:alpha:]]-$' || true)
    if [ -n "$split" ]; then
        echo "$manual splits words across lines:"
        while IFS= read -r line; do printf '    %s\n' "$line"; done <<<"$split"
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "the manuals in $doc speak of Windows, with its figures"
exit "$failed"
