#!/usr/bin/env bash
# The installed-tree checker, for cmake --install and unpacked packages.
#   install_check.sh install BUILD CONFIG PROGRAMS COMPONENTS FILE... [-- EMULATOR...]
#       installs BUILD's COMPONENTS (separated by commas) of its
#       configuration CONFIG (none for a single-configuration build) into a
#       fresh prefix, as cmake --install does, and checks that tree as
#       below, against the built programs in PROGRAMS
#   install_check.sh check ROOT PROGRAMS PAGES FILE... [-- EMULATOR...]
#       ROOT holds exactly the FILEs (paths relative to it), no fewer and no
#       more; its programs (in a bin directory) are executable and print what
#       the built ones in PROGRAMS do, run under EMULATOR if given; with PAGES 1,
#       its manual pages render without a warning
# A component at a time, so that BUILD's install_manifest.txt, which a
# user's uninstall reads, stays as it is.
set -u
export LC_ALL=C # text is read byte for byte, whatever the user's locale
here=$(cd "$(dirname "$0")" && pwd)

# Installs the components $3 (comma-separated) of the build $1, in its
# configuration $2, into $4.
install_components() {
    local build=$1 prefix=$4 component configuration=()
    [ -z "$2" ] || configuration=(--config "$2")
    local IFS=,
    for component in $3; do
        cmake --install "$build" "${configuration[@]}" --prefix "$prefix" --component "$component" >/dev/null || return
    done
}

check_install() {
    local build=$1 config=$2 programs=$3 components=$4 prefix status=0
    shift 4
    prefix=$(mktemp -d)
    install_components "$build" "$config" "$components" "$prefix" || { rm -rf "$prefix"; return 1; }
    check_tree "$prefix" "$programs" 0 "$@" || status=$?
    rm -rf "$prefix"
    return "$status"
}

check_tree() {
    local root=$1 programs=$2 pages=$3 expected=() status=0 present wanted file installed built stripped=""
    shift 3
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        expected+=("$1")
        shift
    done
    [ $# -eq 0 ] || shift
    local emulator=("$@")

    problem() {
        echo "$root: $1" >&2
        status=1
    }

    # The report of the program $1; on a failure, why, and a failing status.
    report_of() {
        local out code=0
        out=$("${emulator[@]}" "$1") || code=$?
        if [ "$code" -ne 0 ]; then
            echo "$1 failed with status $code"
            return 1
        fi
        [ -n "$out" ] || { echo "$1 printed nothing"; return 1; }
        printf '%s\n' "$out"
    }

    [ -d "$root" ] || { problem "no such directory"; return 1; }
    present=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
    wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
    while read -r file; do
        [ -z "$file" ] || problem "missing $file"
    done < <(LC_ALL=C comm -13 <(echo "$present") <(echo "$wanted"))
    while read -r file; do
        [ -z "$file" ] || problem "holds $file, which is not one of its files"
    done < <(LC_ALL=C comm -23 <(echo "$present") <(echo "$wanted"))
    # A tree with the wrong files is wrong whatever its programs do.
    [ "$status" -eq 0 ] || return 1

    for file in "${expected[@]}"; do
        case $file in
        bin/* | */bin/*)
            [ -x "$root/$file" ] || { problem "$file is not executable"; continue; }
            installed=$(report_of "$root/$file") || { problem "$installed"; continue; }
            # The same bytes print the same report: the built one need not
            # run where the tree's is it, or it stripped as a package strips
            # it (with SUMS_STRIP, the strip tool).
            cmp -s "$root/$file" "$programs/$(basename "$file")" && continue
            if [ -n "${SUMS_STRIP:-}" ] && stripped=$(mktemp) && cp "$programs/$(basename "$file")" "$stripped" &&
                sh "$here/../../packaging/strip_program.sh" "$SUMS_STRIP" "$stripped" 2>/dev/null &&
                cmp -s "$root/$file" "$stripped"; then
                rm -f "$stripped"
                continue
            fi
            rm -f "${stripped:-}"
            built=$(report_of "$programs/$(basename "$file")") || { problem "$built"; continue; }
            [ "$installed" = "$built" ] || problem "$file prints other than the built $(basename "$file")"
            ;;
        *.1.gz)
            if [ "$pages" = 1 ]; then
                bash "$here/man_check.sh" "$root/$file" || problem "$file does not render cleanly"
            fi
            ;;
        esac
    done
    [ "$status" -ne 0 ] || echo "$root holds its ${#expected[@]} files, and they work"
    return "$status"
}

mode=$1
shift
case $mode in
install) check_install "$@" ;;
check) check_tree "$@" ;;
*) echo "install_check.sh: no mode $mode" >&2; exit 2 ;;
esac
