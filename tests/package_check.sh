#!/usr/bin/env bash
# Checks the Debian package as a user and Debian's archive would see it.
#   package_check.sh lintian DEB COMPILER_ID
#                                    lintian has nothing to say, not even an
#                                    informational or pedantic tag, but that a
#                                    clang build's programs are not fortified
#   package_check.sh depends DEB     it depends on the C library alone, at the
#                                    version dpkg-shlibdeps computed
#   package_check.sh installed-size DEB
#                                    its Installed-Size is dpkg's for its files:
#                                    each rounded up to a KiB, one a directory
#   package_check.sh contents PACKAGE BUILD WORKDIR PAGES FILE... [-- EMULATOR...]
#                                    unpacked (a .deb, .tar.gz or .zip), it holds
#                                    exactly the FILEs (paths from its root), with
#                                    programs that print, run under EMULATOR if
#                                    given, what those in BUILD do, and with PAGES
#                                    1, pages that render
#   package_check.sh refused SOURCE WORKDIR REASON [CMAKE_ARG...]
#                                    in a build of SOURCE that cannot make a
#                                    package, configured in WORKDIR with the
#                                    CMAKE_ARGs (its toolchain file), the package
#                                    target stops, saying REASON (fixed text),
#                                    and leaves no package
#   package_check.sh canonical ARCHIVE
#                                    a .tar.gz holds its members in byte order,
#                                    each owned by 0/0 with no names, gzipped
#                                    with no name or time; a .zip holds them in
#                                    byte order with no extra fields (no owner,
#                                    no Unix times)
#   package_check.sh texts ZIP       every text of a Windows zip (all but its
#                                    programs) ends its lines with CR LF, and
#                                    none keeps a formatter's overstrikes
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
here=$(cd "$(dirname "$0")" && pwd)

# glibc 2.36 fortifies printf only through GCC's __va_arg_pack, which clang
# lacks, so a clang build cannot call the fortified printf.
clang_unfortified='^I: sums: hardening-no-fortify-functions \[?usr/bin/(sumsample|sumcensus)\]?$'

check_lintian() {
    local deb=$1 compiler=$2 tags status=0 accepted
    tags=$(lintian --pedantic --display-info --display-experimental "$deb" 2>&1) || status=$?
    # Its advice to a root user is about the run, not the package.
    tags=$(grep -v -x 'running with root privileges is not recommended!' <<<"$tags" || true)
    if [ "$compiler" = Clang ]; then
        accepted=$(grep -E "$clang_unfortified" <<<"$tags" || true)
        tags=$(grep -v -E "$clang_unfortified" <<<"$tags" || true)
        [ -z "$accepted" ] || printf 'accepted, as clang cannot fortify glibc 2.36 printf:\n%s\n' "$accepted"
    fi
    if [ -n "$tags" ] || [ "$status" -ne 0 ]; then
        echo "$tags"
        echo "lintian has something to say of $deb (status $status)" >&2
        return 1
    fi
    echo "lintian: nothing to say of $deb"
}

check_depends() {
    local depends
    depends=$(dpkg-deb --field "$1" Depends)
    echo "Depends: $depends"
    [[ "$depends" =~ ^libc6\ \(\>=\ [0-9][0-9.~+-]*\)$ ]] ||
        { echo "$1 should depend on libc6 (>= its computed version) alone" >&2; return 1; }
}

unpack() {
    mkdir -p "$2"
    case $1 in
    *.deb) dpkg-deb -x "$1" "$2" ;;
    *.tar.gz) tar -xzf "$1" -C "$2" ;;
    *.zip) unzip -q "$1" -d "$2" ;;
    *) echo "$1: not a .deb, .tar.gz or .zip" >&2; return 1 ;;
    esac
}

check_contents() {
    local package=$1 build=$2 work=$3 pages=$4
    shift 4
    rm -rf "$work"
    unpack "$package" "$work"
    bash "$here/install_check.sh" check "$work" "$build" "$pages" "$@"
}

check_refused() {
    local source=$1 work=$2 reason=$3 out debs
    shift 3
    rm -rf "$work"
    bash "$here/other_build.sh" --configure-only "$source" "$work" "$@" ||
        { echo "could not configure $source in $work" >&2; return 1; }
    if out=$(cmake --build "$work" --target package 2>&1); then
        echo "$out"
        echo "the build made a package" >&2
        return 1
    fi
    grep -F -e "$reason" <<<"$out" || { echo "$out"; echo "the package target failed for another reason" >&2; return 1; }
    debs=$(find "$work" -maxdepth 1 -name '*.deb')
    [ -z "$debs" ] || { echo "the build left a package: $debs" >&2; return 1; }
}

check_installed_size() {
    local deb=$1 stated counted
    stated=$(dpkg-deb -f "$deb" Installed-Size)
    counted=$(dpkg-deb -c "$deb" | awk '$6 == "./" { next }
        /^-/ { kib += int(($3 + 1023) / 1024); next } { kib += 1 } END { print kib }')
    [ "$stated" = "$counted" ] ||
        { echo "$deb: Installed-Size is $stated, and dpkg's rule gives $counted for its files" >&2; return 1; }
    echo "$deb: Installed-Size $stated, as dpkg counts its files"
}

mode=$1
shift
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

case $mode in
canonical) check_canonical "$@" ;;
texts) check_texts "$@" ;;
lintian) check_lintian "$@" ;;
depends) check_depends "$@" ;;
installed-size) check_installed_size "$@" ;;
contents) check_contents "$@" ;;
refused) check_refused "$@" ;;
*) echo "package_check.sh: no mode $mode" >&2; exit 2 ;;
esac
