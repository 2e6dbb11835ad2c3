#!/usr/bin/env bash
# A build directory DIR whose record (DIR.state) is taken of FILE... and
# whose last FILE then changes, for the check of the build's record to find.
#   make_changed_build.sh DIR FILE...
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
dir=$1
shift
rm -rf "$dir" "$dir.state"
mkdir -p "$dir"
for file in "$@"; do
    echo before >"$dir/$file"
done
bash "$(dirname "$0")/../harness/build_untouched.sh" record "$dir" "$dir.state" "$@"
echo after >"$dir/${*: -1}"
