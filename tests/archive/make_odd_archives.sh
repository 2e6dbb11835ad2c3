#!/usr/bin/env bash
# Makes, in DIR, archives of a small tree of the kind given (zip or tar),
# each with one fault of form the archive check must find:
#   make_odd_archives.sh zip DIR    out-of-order.zip, extra-fields.zip (owners
#                                   and Unix times), unix-texts.zip (LF line
#                                   ends), overstruck.zip (a formatter's
#                                   overstrikes)
#   make_odd_archives.sh tar DIR    out-of-order, owned (by 1234), named (by
#                                   owner names), named-header and
#                                   dated-header (a gzip header with a name or
#                                   a time), each .tar.gz
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
export TZ=UTC
kind=$1 dir=$2
rm -rf "$dir"
mkdir -p "$dir/top"
cd "$dir"
echo b >top/b
echo a >top/a

zips() {
    zip -q -X out-of-order.zip top/b top/a
    zip -q extra-fields.zip top/a top/b
    zip -q -X unix-texts.zip top/a top/b
    mkdir -p overstruck/top
    printf 'N\bNA\bAM\bME\bE\r\n' >overstruck/top/a
    (cd overstruck && zip -q -X ../overstruck.zip top/a)
}

tars() {
    local as_made=(tar --create --file=- --format=gnu --owner=0 --group=0 --numeric-owner)
    "${as_made[@]}" top/b top/a | gzip -n >out-of-order.tar.gz
    tar --create --file=- --format=gnu --owner=1234 --group=1234 top/a top/b | gzip -n >owned.tar.gz
    tar --create --file=- --format=gnu --owner=root --group=root top/a top/b | gzip -n >named.tar.gz
    "${as_made[@]}" top/a top/b | gzip -n >canonical.tar.gz
    # The gzip header's flags with a name (bit 3), and that name; or a time.
    { head -c 3 canonical.tar.gz && printf '\010\0\0\0\0' && tail -c +9 canonical.tar.gz | head -c 2 &&
        printf 'top.tar\0' && tail -c +11 canonical.tar.gz; } >named-header.tar.gz
    { head -c 4 canonical.tar.gz && printf '\001\0\0\0' && tail -c +9 canonical.tar.gz; } >dated-header.tar.gz
}

case $kind in
zip) zips ;;
tar) tars ;;
*) echo "make_odd_archives.sh: no kind $kind" >&2; exit 2 ;;
esac
