#!/bin/sh
# A copy of the ELF program IN, at OUT, without its GNU_STACK header: the
# header's type becomes PT_NULL, which a loader skips, as a program linked
# with none would be. Either word size, either byte order.
#   make_bad_elf.sh IN OUT
set -eu
export LC_ALL=C # text is read byte for byte, whatever the user's locale
in=$1 out=$2
cp "$in" "$out"
byte() { od -An -t u1 -j "$1" -N 1 "$out" | tr -d ' '; }
# The unsigned number of $2 bytes at offset $1, in the file's byte order.
number() {
    od -An -t u1 -j "$1" -N "$2" "$out" | awk -v big="$big" '
        { for (i = 1; i <= NF; i++) b[n++] = $i }
        END { v = 0; for (i = 0; i < n; i++) v = v * 256 + b[big ? i : n - 1 - i]; printf "%d\n", v }'
}
[ "$(od -An -c -j 1 -N 3 "$out" | tr -d ' ')" = ELF ] || { echo "$in is no ELF file" >&2; exit 1; }
big=$(( $(byte 5) == 2 ))
if [ "$(byte 4)" -eq 2 ]; then
    phoff=$(number 32 8) entsize=$(number 54 2) count=$(number 56 2)
else
    phoff=$(number 28 4) entsize=$(number 42 2) count=$(number 44 2)
fi
i=0
while [ "$i" -lt "$count" ]; do
    at=$((phoff + i * entsize))
    if [ "$(number "$at" 4)" -eq 1685382481 ]; then
        printf '\000\000\000\000' | dd of="$out" bs=1 seek="$at" conv=notrunc status=none
        exit 0
    fi
    i=$((i + 1))
done
echo "$in has no GNU_STACK header to take away" >&2
exit 1
