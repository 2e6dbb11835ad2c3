#!/usr/bin/env bash
# The Node.js commands a WebAssembly archive's INSTALL gives, run as it
# says, in the directory that unpacking made: each prints the exact report
# of the program it names and exits with 0.
#   install_text_check.sh DIR INSTALL SAMPLER_REPORT CENSUS_REPORT
set -uo pipefail
dir=$1 install=$2
declare -A report=([sumsample]=$3 [sumcensus]=$4)
mapfile -t commands < <(sed -n 's/^    \(node .*\)$/\1/p' "$install")
[ ${#commands[@]} -gt 0 ] || { echo "$install gives no node command"; exit 1; }
status=0
for command in "${commands[@]}"; do
    program=$(grep -o 'sum[a-z]*\.wasm' <<<"$command" | head -n 1)
    program=${program%.wasm}
    out=$(cd "$dir" && eval "$command" 2>&1) || { echo "\`$command\` failed: $out"; status=1; continue; }
    if [ "$out" != "${report[$program]:-}" ]; then
        echo "\`$command\` printed other than ${program:-a program}'s report: $out"
        status=1
        continue
    fi
    echo "\`$command\` printed ${program}'s report"
done
exit "$status"
