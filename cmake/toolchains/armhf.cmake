# Debian's armhf, built with g++-arm-linux-gnueabihf and run by qemu-arm.
set(SUMS_CROSS_TRIPLE arm-linux-gnueabihf)
set(SUMS_CROSS_PROCESSOR arm)
set(SUMS_CROSS_QEMU qemu-arm)
set(SUMS_DEBIAN_ARCHITECTURE armhf)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
