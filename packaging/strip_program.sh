#!/bin/sh
# Strips a program as Debian's dh_strip does: symbols, and the compiler's
# .comment and .note sections, which nothing at run time reads.
#   strip_program.sh STRIP PROGRAM
set -eu
export LC_ALL=C # text is read byte for byte, whatever the user's locale
"$1" --remove-section=.comment --remove-section=.note "$2"
