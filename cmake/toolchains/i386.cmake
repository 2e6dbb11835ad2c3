# Debian's i386, built with g++-i686-linux-gnu; this machine runs it natively
# with Debian's libc6-i386 and lib32stdc++6, and qemu-i386 would hang forked children.
set(SUMS_CROSS_TRIPLE i686-linux-gnu)
set(SUMS_CROSS_PROCESSOR i686)
set(SUMS_CROSS_QEMU "")
set(SUMS_CROSS_PACKAGES libc6-i386 lib32stdc++6)
set(SUMS_DEBIAN_ARCHITECTURE i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
