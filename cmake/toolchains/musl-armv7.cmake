# Linux armv7 (hard float) on musl, static-PIE: cross-built with
# g++-arm-linux-gnueabihf and Debian's armhf musl-dev, the harness run by
# qemu-arm. GCC 12 has no static-PIE link rule for arm and would quietly
# link a dynamic PIE: the linker is told itself.
set(SUMS_CROSS_TRIPLE arm-linux-gnueabihf)
set(SUMS_CROSS_PROCESSOR arm)
set(SUMS_CROSS_QEMU qemu-arm)
set(SUMS_CROSS_PACKAGES musl-dev:armhf)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
set(SUMS_MUSL_TRIPLE arm-linux-musleabihf)
set(SUMS_RELEASE_PLATFORM armv7-linux-musleabihf)
set(SUMS_MUSL_LINK_OPTIONS LINKER:-Bstatic LINKER:--no-dynamic-linker)
include(${CMAKE_CURRENT_LIST_DIR}/musl-common.cmake)
