#!/usr/bin/env bash
# Copies a git checkout as it stands: its history and index, the tracked
# files with their uncommitted changes, and new files that git does not
# ignore. Build directories and other ignored files stay behind.
#   copy_tree.sh SOURCE DEST
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
source=$1 dest=$2
git_dir=$(git -C "$source" rev-parse --absolute-git-dir) ||
    { echo "copy_tree: $source is not a git checkout" >&2; exit 1; }
rm -rf "$dest"
mkdir -p "$dest"
cp -a "$git_dir" "$dest/.git"
# A tracked file deleted in the work tree is left out, as it stands.
git -C "$source" ls-files -z --cached --others --exclude-standard |
    (cd "$source" && tar --create --file=- --null --files-from=- --ignore-failed-read 2>/dev/null) |
    tar -C "$dest" -xf -
