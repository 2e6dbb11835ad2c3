#!/usr/bin/env bash
# Checks that the release files, the build's package (the Debian package or
# the platform's archive) and the source archive, are the same bytes
# whoever builds them, wherever and whenever.
#   release_files_check.sh build TREE DIR [CMAKE_ARG...]
#                                       makes both in the build directory DIR
#                                       of the checkout TREE, as this shell's
#                                       user, umask, locale and time zone, and
#                                       prints their paths
#   release_files_check.sh mtimes [--at-most] EPOCH FILE...
#                                       every time stamp in the FILEs (.deb,
#                                       .rpm, .tar.gz, .zip) is EPOCH, or with
#                                       --at-most none is later
#   release_files_check.sh modes FILE...
#                                       every FILE is mode 0644, as a download is
#   release_files_check.sh reproduce SOURCE WORKDIR RELEASE_EPOCH [CMAKE_ARG...]
#                                       two copies of SOURCE at different paths,
#                                       built a second apart with other umasks,
#                                       locales and time zones, make the same
#                                       files, mode 0644: with SOURCE_DATE_EPOCH
#                                       unset, all dated the release, and with it
#                                       set, none later
# CMAKE_ARGs go to each configure: a toolchain file, as a path in the tree.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# The files at the top of the build directory $1, but the manifests that
# staging a release file's components leaves.
top_files() {
    find "$1" -maxdepth 1 -type f ! -name 'install_manifest*.txt' -printf '%f\n' | LC_ALL=C sort
}

make_release_files() {
    local tree=$1 dir=$2 log=$2.log before made listed
    shift 2
    mkdir -p "$(dirname "$dir")"
    { bash "$here/other_build.sh" "$tree" "$dir" "$@" && before=$(top_files "$dir") &&
        cmake --build "$dir" -j "$(nproc)" --target package package_source >>"$log" 2>&1; } ||
        { cat "$log" >&2; echo "could not make the release files in $dir" >&2; return 1; }
    # What the package targets made, against what the build says it made.
    made=$(LC_ALL=C comm -13 <(echo "$before") <(top_files "$dir"))
    listed=$(grep -v '^$' "$dir/release-files.txt" 2>/dev/null | sed 's|.*/||' | LC_ALL=C sort || true)
    [ "$made" = "$listed" ] ||
        { echo "the package targets made $(tr '\n' ' ' <<<"$made")and release-files.txt lists $(tr '\n' ' ' <<<"$listed")" >&2; return 1; }
    cat "$dir/release-files.txt"
}

# The time stamps of a release file's members, as "YYYY-MM-DD HH:MM:SS" in UTC.
member_times() {
    local -x LC_ALL=C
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
    *.rpm) rpm -qp --queryformat '%{BUILDTIME}\n[%{FILEMTIMES}\n]' "$1" 2>/dev/null |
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

# The files that a copy of SOURCE at $2 makes in its build directory $3, with umask $4, locale $5, zone $6.
release_files_of_copy() {
    local source=$1 tree=$2 dir=$3 mask=$4 locale=$5 zone=$6
    shift 6
    bash "$here/copy_tree.sh" "$source" "$tree" >&2
    # An untracked file, which the source archive must leave out.
    echo notes >"$tree/notes.txt"
    (umask "$mask" && LC_ALL=$locale TZ=$zone make_release_files "$tree" "$tree/$dir" "$@")
}

check_reproduce() {
    local source=$1 work=$2 release_epoch=$3 run a b
    shift 3
    for run in unset set; do
        if [ "$run" = unset ]; then
            unset SOURCE_DATE_EPOCH
        else
            # Before the release date, so that it shows.
            export SOURCE_DATE_EPOCH=$((release_epoch - 86400 * 30))
        fi
        mapfile -t a < <(release_files_of_copy "$source" "$work/$run-a/sums" out 022 C UTC "$@")
        sleep 1
        mapfile -t b < <(release_files_of_copy "$source" "$work/$run-b/deeper/path/sums" "release files" 077 \
            C.UTF-8 NZST-12NZDT "$@")
        if [ ${#a[@]} -lt 2 ] || [ ${#a[@]} -ne ${#b[@]} ]; then
            echo "a build made no release files" >&2
            return 1
        fi
        for i in "${!a[@]}"; do
            bash "$here/same_bytes.sh" "${a[$i]}" "${b[$i]}"
        done
        check_modes "${a[@]}" "${b[@]}"
        if [ "$run" = unset ]; then
            check_mtimes "$release_epoch" "${a[@]}"
        else
            check_mtimes --at-most "$SOURCE_DATE_EPOCH" "${a[@]}"
        fi
        echo "SOURCE_DATE_EPOCH $run: both builds made the same files"
    done
}

mode=$1
shift
case $mode in
build) make_release_files "$@" ;;
mtimes) check_mtimes "$@" ;;
modes) check_modes "$@" ;;
reproduce) check_reproduce "$@" ;;
*) echo "release_files_check.sh: no mode $mode" >&2; exit 2 ;;
esac
