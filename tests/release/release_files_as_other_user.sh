#!/usr/bin/env bash
# Makes the release files twice from copies of this checkout, as root with
# umask 022 and as the user nobody with umask 002, and checks that they are
# the same bytes: this machine's (.deb, .rpm, source archive) and a
# platform's archive (musl's tarball). Needs root, to build as another user. The copies, and the
# scripts each build runs, sit where nobody can read them, wherever this
# checkout is.
#   sudo bash tests/release/release_files_as_other_user.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "release_files_as_other_user.sh: run it as root, to build as nobody too" >&2; exit 1; }
# Not under TMPDIR, which may sit in a directory that only its owner reads.
work=$(mktemp -d /tmp/sums-other-user.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
for tree in root nobody; do
    bash "$top/tests/harness/copy_tree.sh" "$top" "$work/$tree/sums"
done
chown -R nobody:nogroup "$work/nobody"
# Each platform: its build directory, and its configure's arguments.
for platform in "out" "out-musl -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/musl.cmake"; do
    read -r dir arguments <<<"$platform"
    # shellcheck disable=SC2086 # the arguments are words
    mapfile -t a < <(cd "$work" && umask 022 &&
        bash root/sums/tests/release/release_files_check.sh build root/sums root/sums/$dir $arguments)
    # shellcheck disable=SC2086
    mapfile -t b < <(cd "$work" && umask 002 && setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env HOME="$work/nobody" bash nobody/sums/tests/release/release_files_check.sh build nobody/sums nobody/sums/$dir $arguments)
    if [ ${#a[@]} -lt 2 ] || [ ${#a[@]} -ne ${#b[@]} ]; then
        echo "a build in $dir made no release files" >&2
        exit 1
    fi
    for i in "${!a[@]}"; do
        bash "$top/tests/harness/same_bytes.sh" "${a[$i]}" "${b[$i]}"
    done
done
echo "root and nobody made the same release files, this machine's and musl's"
