#!/usr/bin/env bash
# A copy of a checkout is of the tree as it stands: in a copy of CHECKOUT at
# WORK, an uncommitted edit to README.md and a new file go with the copy
# that copy_tree.sh makes of it, and git there shows the new file.
#   copy_tree_check.sh CHECKOUT WORK
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
checkout=$1 work=$2
rm -rf "$work" "$work-copy"
cp -R "$checkout" "$work"
echo edited >>"$work/README.md"
echo new >"$work/new.txt"
bash "$(dirname "$0")/../harness/copy_tree.sh" "$work" "$work-copy"
[ "$(tail -n 1 "$work-copy/README.md")" = edited ] || { echo "the copy lacks the edit to README.md"; exit 1; }
grep -q -x new "$work-copy/new.txt" || { echo "the copy lacks the new file"; exit 1; }
git -C "$work-copy" status --short | grep -q 'new.txt' || { echo "git in the copy does not show the new file"; exit 1; }
echo "the copy holds the edit and the new file"
