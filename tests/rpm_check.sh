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
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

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
    rm -rf "$work"
    mkdir -p "$work/root"
    rpm --root "$work/root" --nodeps -i "$rpm" 2>"$work/install.log" ||
        { cat "$work/install.log" >&2; echo "could not install $rpm into $work/root" >&2; return 1; }
    # The files it put down, apart from rpm's own database.
    mkdir "$work/tree"
    cp -a "$work/root/usr" "$work/tree/"
    bash "$here/install_check.sh" check "$work/tree" "$programs" 1 "$@" || return 1
    rpm --root "$work/root" -e sums 2>>"$work/install.log" ||
        { cat "$work/install.log" >&2; echo "could not remove sums from $work/root" >&2; return 1; }
    left=$(find "$work/root/usr" -type f 2>/dev/null || true)
    [ -z "$left" ] || { echo "removing the package left $left" >&2; return 1; }
    echo "$rpm installs, works and removes cleanly"
}

mode=$1
shift
case $mode in
lint) check_lint "$@" ;;
installs) check_installs "$@" ;;
*) echo "rpm_check.sh: no mode $mode" >&2; exit 2 ;;
esac
