#!/usr/bin/env bash
# Proves that the suite leaves the build directory it runs in as it found
# it: what a user's uninstall reads (install_manifest.txt), the cache and
# the programs.
#   build_untouched.sh record BUILD STATE FILE...   notes each FILE's checksum
#                                                  (or its absence) in STATE
#   build_untouched.sh compare BUILD STATE         fails naming each that changed
# FILEs are absolute paths or paths relative to BUILD.
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
mode=$1 build=$2 state=$3
shift 3

# A file's checksum, or "absent".
fingerprint() {
    local path=$1
    [[ "$path" == /* ]] || path=$build/$1
    if [ -e "$path" ]; then
        sha256sum <"$path" | cut -d ' ' -f 1
    else
        echo absent
    fi
}

case $mode in
record)
    mkdir -p "$(dirname "$state")"
    for file in "$@"; do
        printf '%s %s\n' "$(fingerprint "$file")" "$file"
    done >"$state"
    echo "recorded $# files of $build"
    ;;
compare)
    # Alone, it follows no test, and build_recorded made no record: there
    # is no run of the suite to compare the build after.
    if [ ! -e "$state" ]; then
        echo "skipped: no record in $state: no test of the suite ran before this one"
        exit 77
    fi
    [ -s "$state" ] || { echo "the record in $state is empty" >&2; exit 1; }
    changed=0
    while read -r before file; do
        if [ "$(fingerprint "$file")" != "$before" ]; then
            echo "$build/$file changed while the suite ran" >&2
            changed=1
        fi
    done <"$state"
    [ "$changed" -eq 0 ] || exit 1
    echo "the suite left $(wc -l <"$state") files of $build as they were"
    ;;
*) echo "build_untouched.sh: no mode $mode" >&2; exit 2 ;;
esac
