#!/usr/bin/env bash
# A man page passes when man renders it and groff has nothing to say.
set -u
export LC_ALL=C # text is read byte for byte, whatever the user's locale
page=$1
# --warnings is man-db's; other systems' man (mandoc's, say) has none.
if ! man --version 2>/dev/null | grep -q '^man [0-9]'; then
    echo "skipped: this man is not man-db's, whose --warnings the check needs"
    exit 77
fi
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) ||
    { echo "$warnings" >&2; echo "man could not render $page" >&2; exit 1; }
[ -z "$warnings" ] || { echo "$warnings" >&2; echo "$page renders with warnings" >&2; exit 1; }
