# Debian's riscv64, built with g++-riscv64-linux-gnu and run by qemu-riscv64.
set(SUMS_CROSS_TRIPLE riscv64-linux-gnu)
set(SUMS_CROSS_PROCESSOR riscv64)
set(SUMS_CROSS_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
