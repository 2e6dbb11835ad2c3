#!/bin/sh
# A test this build cannot run: says why, and exits with the status CTest
# counts as skipped.
#   skip.sh REASON
echo "skipped: $1"
exit 77
