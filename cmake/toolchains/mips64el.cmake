# Debian's mips64el, built with g++-mips64el-linux-gnuabi64 and run by qemu-mips64el.
set(SUMS_CROSS_TRIPLE mips64el-linux-gnuabi64)
set(SUMS_CROSS_PROCESSOR mips64el)
set(SUMS_CROSS_QEMU qemu-mips64el)
set(SUMS_DEBIAN_ARCHITECTURE mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
