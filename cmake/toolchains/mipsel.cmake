# Debian's mipsel, built with g++-mipsel-linux-gnu and run by qemu-mipsel.
set(SUMS_CROSS_TRIPLE mipsel-linux-gnu)
set(SUMS_CROSS_PROCESSOR mipsel)
set(SUMS_CROSS_QEMU qemu-mipsel)
set(SUMS_DEBIAN_ARCHITECTURE mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
