#!/usr/bin/env bash
# The proof of a rejection fails on a check that passes, even printing the
# line it looks for, and on one that fails for another reason.
#   rejects_check.sh
set -uo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
expect=$(dirname "$0")/../harness/expect.sh
bash "$expect" fails 'accepted a known-bad input' bash "$expect" fails expected echo expected &&
    bash "$expect" fails 'but with no line matching' bash "$expect" fails 'no such line' false
