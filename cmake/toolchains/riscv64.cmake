# Debian's riscv64, built with g++-riscv64-linux-gnu and run by qemu-riscv64.
set(SUMS_CROSS_TRIPLE riscv64-linux-gnu)
set(SUMS_CROSS_PROCESSOR riscv64)
set(SUMS_CROSS_QEMU qemu-riscv64)
set(SUMS_DEBIAN_ARCHITECTURE riscv64)
# Debian 12 released no riscv64, so its archive has no libc6:riscv64 to
# compute a package's dependency from.
set(SUMS_DEBIAN_PACKAGE_REFUSAL "riscv64 is not a release architecture of Debian 12, whose archive has no libc6:riscv64 to compute the package's dependency from")
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
