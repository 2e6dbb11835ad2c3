#!/usr/bin/env bash
# Checks that the release files, the build's package (the Debian package or
# the platform's archive) and the source archive, are the same bytes
# whoever builds them, wherever and whenever.
#   release_files_check.sh build TREE DIR [CMAKE_ARG...]
#                                       makes both in the build directory DIR
#                                       of the checkout TREE, as this shell's
#                                       user, umask, locale and time zone, and
#                                       prints their paths
#   release_files_check.sh reproduce SOURCE WORKDIR RELEASE_EPOCH [CMAKE_ARG...]
#                                       two copies of SOURCE at different paths,
#                                       built a second apart with other umasks,
#                                       locales and time zones, make the same
#                                       files, mode 0644: with SOURCE_DATE_EPOCH
#                                       unset, all dated the release, and with it
#                                       set, none later (release_stamps_check.sh)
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
    { bash "$here/../harness/other_build.sh" "$tree" "$dir" "$@" && before=$(top_files "$dir") &&
        cmake --build "$dir" -j "$(nproc)" --target package package_source >>"$log" 2>&1; } ||
        { cat "$log" >&2; echo "could not make the release files in $dir" >&2; return 1; }
    # What the package targets made, against what the build says it made.
    made=$(LC_ALL=C comm -13 <(echo "$before") <(top_files "$dir"))
    listed=$(grep -v '^$' "$dir/release-files.txt" 2>/dev/null | sed 's|.*/||' | LC_ALL=C sort || true)
    [ "$made" = "$listed" ] ||
        { echo "the package targets made $(tr '\n' ' ' <<<"$made")and release-files.txt lists $(tr '\n' ' ' <<<"$listed")" >&2; return 1; }
    cat "$dir/release-files.txt"
}

# The files that a copy of SOURCE at $2 makes in its build directory $3, with umask $4, locale $5, zone $6.
release_files_of_copy() {
    local source=$1 tree=$2 dir=$3 mask=$4 locale=$5 zone=$6
    shift 6
    bash "$here/../harness/copy_tree.sh" "$source" "$tree" >&2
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
            bash "$here/../harness/same_bytes.sh" "${a[$i]}" "${b[$i]}"
        done
        bash "$here/release_stamps_check.sh" modes "${a[@]}" "${b[@]}"
        if [ "$run" = unset ]; then
            bash "$here/release_stamps_check.sh" mtimes "$release_epoch" "${a[@]}"
        else
            bash "$here/release_stamps_check.sh" mtimes --at-most "$SOURCE_DATE_EPOCH" "${a[@]}"
        fi
        echo "SOURCE_DATE_EPOCH $run: both builds made the same files"
    done
}

mode=$1
shift
case $mode in
build) make_release_files "$@" ;;
reproduce) check_reproduce "$@" ;;
*) echo "release_files_check.sh: no mode $mode" >&2; exit 2 ;;
esac
