# Debian's armel, built with g++-arm-linux-gnueabi and run by qemu-arm.
set(SUMS_CROSS_TRIPLE arm-linux-gnueabi)
set(SUMS_CROSS_PROCESSOR arm)
set(SUMS_CROSS_QEMU qemu-arm)
set(SUMS_DEBIAN_ARCHITECTURE armel)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
