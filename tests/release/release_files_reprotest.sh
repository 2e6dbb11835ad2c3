#!/usr/bin/env bash
# Runs Debian's reprotest on the release files, built from a copy of this
# checkout: it varies the file system's order (disorderfs, where /dev/fuse
# is there), the clock (faketime), the kernel's name, CPUs, HOME, PATH, the
# host name, the path, locale, time zone and umask. Needs root, as
# reprotest's variations do; release_files_as_other_user.sh varies the user.
#   sudo bash tests/release/release_files_reprotest.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$top/tests/harness/copy_tree.sh" "$top" "$work/sums"
variations=(--vary=-user_group)
if [ ! -c /dev/fuse ]; then
    echo "reprotest: the file system's order is not varied: this machine has no /dev/fuse for disorderfs"
    variations+=(--vary=-fileordering)
fi
cd "$work/sums"
log=$work/reprotest.log
# Built as every other build of the tree is, by tests/harness/other_build.sh.
reprotest "${variations[@]}" -c "bash tests/harness/other_build.sh --target package --target package_source . rb" \
    . 'rb/*.deb rb/*.rpm rb/*.tar.gz' >"$log" 2>&1 || { cat "$log"; exit 1; }
echo "reprotest: the package and the source archive reproduce"
