# Shared by the toolchain files beside it, each of which names, for a Debian
# architecture, its GNU triple, its CPU, the qemu-user program that runs it
# (none where this machine runs it natively), any further Debian packages
# it needs and, for its Debian package, dpkg's name of the architecture. Debian's cross compilers, g++-<triple>, install their C library
# in /usr/<triple>.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${SUMS_CROSS_PROCESSOR})
set(CMAKE_CXX_COMPILER ${SUMS_CROSS_TRIPLE}-g++)
# GoogleTest's project needs a C compiler too.
set(CMAKE_C_COMPILER ${SUMS_CROSS_TRIPLE}-gcc)
set(CMAKE_FIND_ROOT_PATH /usr/${SUMS_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(SUMS_CROSS_QEMU)
  # -L: where the emulated program's dynamic loader and libraries are.
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/${SUMS_CROSS_QEMU} -L /usr/${SUMS_CROSS_TRIPLE})
endif()

# What building and testing for it needs from Debian, which CI installs:
# GoogleTest is built from its source for the target.
# dpkg-dev: the package's dependency on libc6 comes from dpkg-shlibdeps.
set(SUMS_PACKAGES g++-${SUMS_CROSS_TRIPLE} googletest dpkg-dev ${SUMS_CROSS_PACKAGES})
if(SUMS_CROSS_QEMU)
  list(APPEND SUMS_PACKAGES qemu-user)
endif()

# A Debian package's dependency is computed from that architecture's own
# libc6, which packaging/fetch_debian_libc6.sh unpacks here, never
# installed: beside the cross libc it would upgrade the machine's own.
if(SUMS_DEBIAN_ARCHITECTURE AND NOT SUMS_DEBIAN_LIBC6_DIR)
  set(SUMS_DEBIAN_LIBC6_DIR $ENV{HOME}/.cache/sums/libc6-${SUMS_DEBIAN_ARCHITECTURE})
endif()
