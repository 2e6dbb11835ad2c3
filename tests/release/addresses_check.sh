#!/usr/bin/env bash
# The addresses a package gives (its fields, changelogs and copyright) are
# the maintainer's, MAINTAINER ("Name <address>"), or none: no other e-mail
# address, and no web address under a domain that exists only in examples
# or never (RFC 2606 and 6761).
#   addresses_check.sh MAINTAINER PACKAGE...
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
maintainer=$1
shift
address=$(sed -n 's/.*<\(.*\)>.*/\1/p' <<<"$maintainer")
[ -n "$address" ] || { echo "the maintainer, $maintainer, gives no <address>" >&2; exit 2; }

# A package's fields, then each of its documents, uncompressed.
texts_of() {
    local document
    case $1 in
    *.deb)
        dpkg-deb --field "$1"
        dpkg-deb --fsys-tarfile "$1" | tar -t | grep '^\./usr/share/doc/.*[^/]$' | while read -r document; do
            dpkg-deb --fsys-tarfile "$1" | tar -xO "$document" | zcat -f
        done
        ;;
    *.rpm)
        rpm -qp --queryformat 'Packager: %{PACKAGER}\nURL: %{URL}\n' - <"$1"
        rpm -qp --changelog - <"$1"
        ;;
    *) echo "$1: not a .deb or .rpm" >&2; return 2 ;;
    esac
}

failed=0
for package in "$@"; do
    texts=$(texts_of "$package")
    others=$(grep -o -E '[[:alnum:]._%+-]+@[[:alnum:].-]+\.[[:alpha:]]+' <<<"$texts" | grep -v -x -F "$address" | sort -u || true)
    made_up=$(grep -o -i -E 'https?://[^/ >)"]+' <<<"$texts" |
        grep -i -E '://([^/]*\.)?(example\.(com|net|org)|[^/]*\.(example|invalid|test|localhost))$' | sort -u || true)
    if [ -n "$others" ] || [ -n "$made_up" ]; then
        echo "$package gives addresses other than its maintainer's, $address: $(tr '\n' ' ' <<<"$others $made_up")"
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "every address the packages give is the maintainer's, $address"
exit "$failed"
