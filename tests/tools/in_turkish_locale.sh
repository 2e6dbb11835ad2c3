#!/usr/bin/env bash
# Runs COMMAND in Turkish, tr_TR.UTF-8, built with localedef for the run: a
# locale whose character ranges take other letters than the C locale's, so
# that a script reading text with them in the user's locale goes wrong.
# Skips (status 77), saying why, where the locale cannot be built or its
# ranges take what the C locale's take.
#   in_turkish_locale.sh COMMAND...
# Its tests need the locale's sources, /usr/share/i18n/locales/tr_TR, as a
# TOOL of theirs.
set -u
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
if ! localedef -c -i tr_TR -f UTF-8 "$locales/tr_TR.UTF-8" >"$locales/log" 2>&1 ||
    [ ! -d "$locales/tr_TR.UTF-8" ]; then
    echo "skipped: localedef could not build tr_TR.UTF-8:"
    sed 's/^/    /' "$locales/log"
    exit 77
fi
export LOCPATH=$locales LC_ALL=tr_TR.UTF-8
taken=$(printf 'Skipped\n' | sed -n 's/^\([A-Za-z]*\).*/\1/p')
if [ "$taken" = Skipped ]; then
    echo "skipped: in this C library's tr_TR.UTF-8, [A-Za-z] takes what it takes in the C locale"
    exit 77
fi
echo "in tr_TR.UTF-8, [A-Za-z]* takes \"$taken\" of \"Skipped\""
"$@"
