#!/bin/sh
# Writes, in rpm's %changelog form, the entries of a Debian changelog: the
# same entries, the same words, from the one changelog the project keeps.
#   rpm_changelog.sh DEBIAN_CHANGELOG RELEASE >OUTPUT
# Each entry's heading is its day, its maintainer and version-RELEASE; each
# item starts with "- " and goes on indented by two.
set -eu
export LC_ALL=C # text is read byte for byte, whatever the user's locale
awk -v release="$2" '
    /^[^ ]/ { version = $2; gsub(/[()]/, "", version); items = ""; next }
    /^  \* / { sub(/^  \* /, ""); items = items "- " $0 "\n"; next }
    /^    / { sub(/^    /, ""); items = items "  " $0 "\n"; next }
    /^ -- / {
        line = $0
        sub(/^ -- /, "", line)
        split(line, parts, "  ")
        # "Wed, 30 Dec 2026 00:00:00 +0000" as rpm writes a day: "Wed Dec 30 2026".
        split(parts[2], date, /[ ,]+/)
        printf "%s* %s %s %s %s %s - %s-%s\n%s", separator, date[1], date[3], date[2], date[4],
            parts[1], version, release, items
        separator = "\n"
    }
' "$1"
