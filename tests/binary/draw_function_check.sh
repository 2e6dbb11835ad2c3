#!/usr/bin/env bash
# The program PROGRAM keeps get_random_bit a real, visible function, as NM
# lists its symbols.
#   draw_function_check.sh NM PROGRAM
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
nm=$1 program=$2
symbols=$("$nm" -C "$program")
grep -q ' T get_random_bit()$' <<<"$symbols" ||
    { echo "$program has no visible function get_random_bit()"; exit 1; }
echo "$program keeps get_random_bit() visible"
