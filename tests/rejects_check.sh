#!/usr/bin/env bash
# The proof of a rejection fails on a check that passes, even printing the
# line it looks for, and on one that fails for another reason.
#   rejects_check.sh
set -uo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
rejects=$(dirname "$0")/rejects.sh
bash "$rejects" 'accepted a known-bad input' bash "$rejects" expected echo expected &&
    bash "$rejects" 'but with no line matching' bash "$rejects" 'no such line' false
