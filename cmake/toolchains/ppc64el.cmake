# Debian's ppc64el, built with g++-powerpc64le-linux-gnu and run by qemu-ppc64le.
set(SUMS_CROSS_TRIPLE powerpc64le-linux-gnu)
set(SUMS_CROSS_PROCESSOR ppc64le)
set(SUMS_CROSS_QEMU qemu-ppc64le)
set(SUMS_DEBIAN_ARCHITECTURE ppc64el)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
