# Linux x86-64 on musl, with Debian's musl-dev, built by the machine's g++.
set(CMAKE_CXX_COMPILER g++)
set(SUMS_MUSL_GNU_TRIPLE x86_64-linux-gnu)
set(SUMS_MUSL_TRIPLE x86_64-linux-musl)
set(SUMS_PACKAGES musl-tools musl-dev)
include(${CMAKE_CURRENT_LIST_DIR}/musl-common.cmake)
