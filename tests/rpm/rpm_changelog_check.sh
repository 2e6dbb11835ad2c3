#!/usr/bin/env bash
# The RPM package's changelog has the Debian changelog's entries: versions,
# days, maintainers and words.
#   rpm_changelog_check.sh RPM DEBIAN_CHANGELOG
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale

# Each entry of an rpm changelog on stdin as one line: version, day,
# maintainer, then its words.
rpm_entries() {
    awk '/^\* / { if (entry != "") print entry
                  version = $NF; sub(/-[^-]*$/, "", version)
                  who = $0; sub(/^\* [A-Z][a-z]+ [A-Z][a-z]+ +[0-9]+ [0-9]+ /, "", who); sub(/ - [^ ]*$/, "", who)
                  entry = version " " $5 "-" $3 "-" sprintf("%02d", $4) " " who " :"; next }
         { sub(/^- /, ""); for (i = 1; i <= NF; ++i) entry = entry " " $i }
         END { if (entry != "") print entry }'
}

# The same of a Debian changelog.
debian_entries() {
    awk '/^[^ ]/ { version = $2; gsub(/[()]/, "", version); words = ""; next }
         /^ -- / { line = $0; sub(/^ -- /, "", line); split(line, parts, "  ")
                   split(parts[2], date, /[ ,]+/)
                   print version " " date[4] "-" date[3] "-" sprintf("%02d", date[2]) " " parts[1] " :" words; next }
         { sub(/^ *\* /, ""); for (i = 1; i <= NF; ++i) words = words " " $i }' "$1"
}

check_changelog() {
    local rpm=$1 debian=$2 in_rpm in_debian
    in_rpm=$(rpm -qp --changelog - <"$rpm" | rpm_entries)
    in_debian=$(debian_entries "$debian")
    [ -n "$in_debian" ] || { echo "$debian has no entries" >&2; return 1; }
    if [ "$in_rpm" != "$in_debian" ]; then
        echo "the changelog of $rpm is not $debian's:" >&2
        diff <(echo "$in_debian") <(echo "$in_rpm") >&2 || true
        return 1
    fi
    echo "$rpm carries the $(wc -l <<<"$in_rpm") entries of $debian"
}

check_changelog "$@"
