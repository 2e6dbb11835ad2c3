#!/usr/bin/env bash
# Makes the release files twice from copies of this checkout, as root with
# umask 022 and as the user nobody with umask 002, and checks that they are
# the same bytes. Needs root, to build as another user.
#   sudo bash packaging/build_as_other_user.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "build_as_other_user.sh: run it as root, to build as nobody too" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
for tree in root nobody; do
    bash "$top/tests/copy_tree.sh" "$top" "$work/$tree/sums"
done
chown -R nobody:nogroup "$work/nobody"
mapfile -t a < <(cd "$work" && umask 022 && bash "$top/packaging/release_check.sh" build root/sums root/sums/out)
mapfile -t b < <(cd "$work" && umask 002 && setpriv --reuid=nobody --regid=nogroup --clear-groups \
    bash "$top/packaging/release_check.sh" build nobody/sums nobody/sums/out)
[ ${#a[@]} -eq 2 ] && [ ${#b[@]} -eq 2 ] || { echo "a build made no release files" >&2; exit 1; }
for i in 0 1; do
    bash "$top/tests/same_bytes.sh" "${a[$i]}" "${b[$i]}"
done
echo "root and nobody made the same release files"
