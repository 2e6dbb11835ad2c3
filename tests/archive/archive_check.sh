#!/usr/bin/env bash
# Checks a platform's archive as whoever rebuilds or unpacks it sees it.
#   archive_check.sh canonical ARCHIVE
#                                    a .tar.gz holds its members in byte order,
#                                    each owned by 0/0 with no names, gzipped
#                                    with no name or time; a .zip holds them in
#                                    byte order with no extra fields (no owner,
#                                    no Unix times)
#   archive_check.sh texts ZIP       every text of a Windows zip (all but its
#                                    programs) ends its lines with CR LF, and
#                                    none keeps a formatter's overstrikes
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale

# The listing $2 of the archive $1 is in byte order.
in_byte_order() {
    [ "$2" = "$(LC_ALL=C sort <<<"$2")" ] || { echo "$1: its members are not in byte order" >&2; return 1; }
}

check_canonical() {
    local archive=$1 listing owners flags mtime extra
    case $archive in
    *.tar.gz)
        listing=$(tar -tzf "$archive") || return
        in_byte_order "$archive" "$listing" || return
        owners=$(tar -tvzf "$archive" | awk '{ print $2 }' | LC_ALL=C sort -u)
        [ "$owners" = 0/0 ] || { echo "$archive: its members are owned by $(tr '\n' ' ' <<<"$owners")not 0/0 alone" >&2; return 1; }
        # The gzip header's flags (a name is bit 3) and its time.
        flags=$(od -An -tu1 -j3 -N1 "$archive" | tr -d ' ')
        mtime=$(od -An -tu4 -j4 -N4 "$archive" | tr -d ' ')
        if [ $((flags & 8)) -ne 0 ]; then
            echo "$archive: its gzip header keeps a file name" >&2
            return 1
        fi
        if [ "$mtime" -ne 0 ]; then
            echo "$archive: its gzip header keeps a time" >&2
            return 1
        fi
        ;;
    *.zip)
        listing=$(zipinfo -1 "$archive") || return
        in_byte_order "$archive" "$listing" || return
        extra=$(zipinfo -v "$archive" | awk '/length of extra field:/ && $(NF - 1) != 0' | wc -l)
        [ "$extra" -eq 0 ] || { echo "$archive: $extra of its entries keep extra fields (owner, Unix times)" >&2; return 1; }
        ;;
    *) echo "$archive: not a .tar.gz or .zip" >&2; return 1 ;;
    esac
    echo "$archive: members in byte order, nothing of who made it or when but the release's time"
}

check_texts() {
    local zip=$1 member unix=() overstruck=()
    while read -r member; do
        case $member in
        */ | */bin/*) continue ;;
        esac
        # A line whose end is a bare LF.
        if unzip -p "$zip" "$member" | grep -q -v $'\r$'; then
            unix+=("$member")
        fi
        if unzip -p "$zip" "$member" | grep -q $'\b'; then
            overstruck+=("$member")
        fi
    done < <(zipinfo -1 "$zip")
    if [ ${#overstruck[@]} -gt 0 ]; then
        echo "$zip: ${overstruck[*]} keep a formatter's overstrikes (backspaces)" >&2
        return 1
    fi
    if [ ${#unix[@]} -gt 0 ]; then
        echo "$zip: ${unix[*]} end lines with LF alone, which Windows' Notepad shows as one line" >&2
        return 1
    fi
    echo "$zip: every text ends its lines with CR LF, with no overstrikes"
}

mode=$1
shift
case $mode in
canonical) check_canonical "$@" ;;
texts) check_texts "$@" ;;
*) echo "archive_check.sh: no mode $mode" >&2; exit 2 ;;
esac
