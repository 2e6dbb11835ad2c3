#!/usr/bin/env bash
# Checks the RPM package as a user of an RPM distribution would meet it.
#   rpm_check.sh lint RPM CONFIG     rpmlint, with the project's CONFIG, finds
#                                    no error and no warning
#   rpm_check.sh installs RPM WORKDIR PROGRAMS FILE...
#                                    installed into a scratch root (without
#                                    its dependencies, which that root lacks),
#                                    it puts down exactly the FILEs (paths from
#                                    the root), its programs print what those
#                                    in PROGRAMS do, and removing it removes
#                                    them all
#   rpm_check.sh licences RPM FILE...
#                                    it marks exactly the FILEs as licences,
#                                    and installing it without documentation
#                                    still puts them down
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
here=$(cd "$(dirname "$0")" && pwd)

# rpm takes the quotes out of a path it is given, as a shell would, so a
# package or a root whose path holds an apostrophe is one it cannot find:
# it is given a copy of the package, and a root, where no path has one.
rpm_scratch=$(mktemp -d)
trap 'rm -rf "$rpm_scratch"' EXIT

check_lint() {
    local rpm=$1 config=$2 out status=0
    out=$(rpmlint -c "$config" "$rpm" 2>&1) || status=$?
    echo "$out"
    if [ "$status" -ne 0 ] || ! grep -q ' 0 errors, 0 warnings' <<<"$out"; then
        echo "rpmlint has something to say of $rpm (status $status)" >&2
        return 1
    fi
}

check_installs() {
    local rpm=$1 work=$2 programs=$3 left
    shift 3
    local root=$rpm_scratch/root
    rm -rf "$work"
    mkdir -p "$work" "$root"
    cp "$rpm" "$rpm_scratch/package.rpm"
    rpm --root "$root" --nodeps -i "$rpm_scratch/package.rpm" 2>"$work/install.log" ||
        { cat "$work/install.log" >&2; echo "could not install $rpm into a scratch root" >&2; return 1; }
    # The files it put down, apart from rpm's own database.
    mkdir "$work/tree"
    cp -a "$root/usr" "$work/tree/"
    bash "$here/../install/install_check.sh" check "$work/tree" "$programs" 1 "$@" || return 1
    rpm --root "$root" -e sums 2>>"$work/install.log" ||
        { cat "$work/install.log" >&2; echo "could not remove sums from the scratch root" >&2; return 1; }
    left=$(find "$root/usr" -type f 2>/dev/null || true)
    [ -z "$left" ] || { echo "removing the package left $left" >&2; return 1; }
    echo "$rpm installs, works and removes cleanly"
}

check_licences() {
    local rpm=$1 marked wanted file
    shift
    marked=$(rpm -qpL - <"$rpm" | sed 's|^/||' | LC_ALL=C sort)
    wanted=$(printf '%s\n' "$@" | LC_ALL=C sort)
    if [ "$marked" != "$wanted" ]; then
        echo "$rpm marks as licences ${marked:-nothing}, where it should mark $*" >&2
        return 1
    fi
    cp "$rpm" "$rpm_scratch/package.rpm"
    mkdir "$rpm_scratch/licences"
    rpm --root "$rpm_scratch/licences" --nodeps --excludedocs -i "$rpm_scratch/package.rpm" ||
        { echo "could not install $rpm into a scratch root" >&2; return 1; }
    for file in "$@"; do
        [ -f "$rpm_scratch/licences/$file" ] || { echo "installed without documentation, $rpm puts down no $file" >&2; return 1; }
    done
    echo "$rpm marks $* as licences, and puts them down without its documentation"
}

mode=$1
shift
case $mode in
lint) check_lint "$@" ;;
installs) check_installs "$@" ;;
licences) check_licences "$@" ;;
*) echo "rpm_check.sh: no mode $mode" >&2; exit 2 ;;
esac
