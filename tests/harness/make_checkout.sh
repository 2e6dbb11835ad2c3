#!/usr/bin/env bash
# Makes each directory given a git checkout of the files in it, one commit,
# for the checks that copy a checkout to meet known-bad trees.
#   make_checkout.sh DIR...
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
for dir in "$@"; do
    rm -rf "$dir/.git"
    git -C "$dir" init -q
    git -C "$dir" add -A
    git -C "$dir" -c user.name=sums -c user.email=sums@example.org -c commit.gpgsign=false \
        commit -q -m "a known-bad tree"
done
echo "made checkouts of: $*"
