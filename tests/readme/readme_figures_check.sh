#!/usr/bin/env bash
# The sampler's figures in the README's platform table are exactly those of
# the REPORTs, each the text of a recorded sampler report.
#   readme_figures_check.sh README REPORT...
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale

# Each "valid count, probability" pair in the README's platform table.
table_figures() {
    awk '/^## / { inside = ($0 == "## Platforms") } inside && /^\|/ { print }' "$1" |
        { grep -o -E '[0-9]+, 0\.[0-9]{6}' || true; } | LC_ALL=C sort -u
}

check_figures() {
    local readme=$1 shown recorded=() report pair failures=0 index=0
    shift
    shown=$(table_figures "$readme")
    [ -n "$shown" ] || { echo "$readme has no figures in its platform table" >&2; return 1; }
    for report in "$@"; do
        index=$((index + 1))
        pair="$(sed -n 's/^Valid sums: //p' <<<"$report"), $(sed -n 's/^Probability: //p' <<<"$report")"
        recorded+=("$pair")
        grep -q -x -F "$pair" <<<"$shown" ||
            { echo "the recorded report $pair (report $index) is not in the README's platform table" >&2; failures=1; }
    done
    while read -r pair; do
        grep -q -x -F "$pair" < <(printf '%s\n' "${recorded[@]}") ||
            { echo "the README's platform table shows $pair, which no recorded report has" >&2; failures=1; }
    done <<<"$shown"
    [ "$failures" -eq 0 ] || return 1
    echo "the platform table shows exactly the $# recorded sampler reports"
}

check_figures "$@"
