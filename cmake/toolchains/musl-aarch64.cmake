# Linux aarch64 on musl, static-PIE: cross-built with g++-aarch64-linux-gnu
# and Debian's arm64 musl-dev, the harness run by qemu-aarch64.
set(SUMS_CROSS_TRIPLE aarch64-linux-gnu)
set(SUMS_CROSS_PROCESSOR aarch64)
set(SUMS_CROSS_QEMU qemu-aarch64)
set(SUMS_CROSS_PACKAGES musl-dev:arm64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(SUMS_MUSL_TRIPLE aarch64-linux-musl)
include(${CMAKE_CURRENT_LIST_DIR}/musl-common.cmake)
