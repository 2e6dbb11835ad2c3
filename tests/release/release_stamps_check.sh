#!/usr/bin/env bash
# The time stamps and modes of release files, as a downloader finds them.
#   release_stamps_check.sh mtimes [--at-most] EPOCH FILE...
#                                       every time stamp in the FILEs (.deb,
#                                       .rpm, .tar.gz, .zip) is EPOCH, or with
#                                       --at-most none is later
#   release_stamps_check.sh modes FILE...
#                                       every FILE is mode 0644, as a download is
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale

# The time stamps of a release file's members, as "YYYY-MM-DD HH:MM:SS" in UTC.
member_times() {
    case $1 in
    # The package's ar members, and each file's.
    *.deb)
        TZ=UTC ar tv "$1" | awk '{ print $4, $5, $7, $6 }' | while read -r month day year time; do
            date -u -d "$month $day $year $time" '+%F %T'
        done
        dpkg-deb --fsys-tarfile "$1" | tar -tv --full-time --utc -f - | awk '{ print $4 " " $5 }'
        ;;
    *.tar.gz) tar -tvzf "$1" --full-time --utc | awk '{ print $4 " " $5 }' ;;
    # The package's build time, and each file's.
    *.rpm) rpm -qp --queryformat '%{BUILDTIME}\n[%{FILEMTIMES}\n]' - <"$1" 2>/dev/null |
        while read -r seconds; do date -u -d "@$seconds" '+%F %T'; done ;;
    # zip keeps local times, which the archive's maker wrote in UTC.
    *.zip) TZ=UTC zipinfo -l -T "$1" | awk '$1 ~ /^[-d]/ { t = $8
        print substr(t, 1, 4) "-" substr(t, 5, 2) "-" substr(t, 7, 2) " " \
            substr(t, 10, 2) ":" substr(t, 12, 2) ":" substr(t, 14, 2) }' ;;
    *) echo "$1: not a .deb, .rpm, .tar.gz or .zip" >&2; return 1 ;;
    esac
}

# The distinct time stamps, in seconds, in the files given.
time_stamps() {
    local file
    for file in "$@"; do
        member_times "$file" || return
    done | LC_ALL=C sort -u | while read -r stamp; do date -u -d "$stamp" +%s; done | sort -n -u
}

check_mtimes() {
    local at_most=0 epoch stamps latest
    if [ "$1" = --at-most ]; then
        at_most=1
        shift
    fi
    epoch=$1
    shift
    stamps=$(time_stamps "$@")
    [ -n "$stamps" ] || { echo "no time stamps in $*" >&2; return 1; }
    if [ "$at_most" = 1 ]; then
        latest=$(tail -n 1 <<<"$stamps")
        [ "$latest" -le "$epoch" ] ||
            { echo "a time stamp, $(date -u -d "@$latest"), is later than $(date -u -d "@$epoch")" >&2; return 1; }
        echo "every time stamp is at most $(date -u -d "@$epoch")"
    else
        [ "$stamps" = "$epoch" ] ||
            { echo "time stamps $(tr '\n' ' ' <<<"$stamps")are not all $epoch ($(date -u -d "@$epoch"))" >&2; return 1; }
        echo "every time stamp is $(date -u -d "@$epoch")"
    fi
}

check_modes() {
    local file mode failed=0
    for file in "$@"; do
        mode=$(stat -c %a "$file") || { failed=1; continue; }
        [ "$mode" = 644 ] || { echo "$file is mode $mode, not 644" >&2; failed=1; }
    done
    [ "$failed" -eq 0 ] || return 1
    echo "every file is mode 644"
}

mode=$1
shift
case $mode in
mtimes) check_mtimes "$@" ;;
modes) check_modes "$@" ;;
*) echo "release_stamps_check.sh: no mode $mode" >&2; exit 2 ;;
esac
