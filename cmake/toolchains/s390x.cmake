# Debian's s390x, built with g++-s390x-linux-gnu and run by qemu-s390x.
set(SUMS_CROSS_TRIPLE s390x-linux-gnu)
set(SUMS_CROSS_PROCESSOR s390x)
set(SUMS_CROSS_QEMU qemu-s390x)
set(SUMS_DEBIAN_ARCHITECTURE s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
