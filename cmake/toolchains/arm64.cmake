# Debian's arm64, built with g++-aarch64-linux-gnu and run by qemu-aarch64.
set(SUMS_CROSS_TRIPLE aarch64-linux-gnu)
set(SUMS_CROSS_PROCESSOR aarch64)
set(SUMS_CROSS_QEMU qemu-aarch64)
set(SUMS_DEBIAN_ARCHITECTURE arm64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
