# Windows x86-64, built with Debian's mingw-w64 and run under wine, which
# needs no binfmt registration when it is named as the emulator. The posix
# thread model gives GoogleTest the std::mutex that the win32 one lacks, and
# GoogleTest's project needs a C compiler too.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Quiet: wine's own notes would otherwise join each program's standard error.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env WINEDEBUG=-all /usr/bin/wine)
# What building and testing for it needs from Debian, which CI installs:
# GoogleTest is built from its source for the target, and zip makes the
# release archive.
set(SUMS_PACKAGES g++-mingw-w64-x86-64-posix wine wine64 googletest zip unzip)
# The release archive, with the notice of the mingw-w64 runtime (its start
# files, libmingwex, winpthreads) linked into each program. GCC's own
# runtime libraries, linked in too, need none: its runtime library
# exception covers them.
set(SUMS_RELEASE_GENERATOR ZIP)
set(SUMS_RELEASE_PLATFORM x86_64-windows)
set(SUMS_NOTICE_PACKAGES mingw-w64-x86-64-dev)
# The library archives linked into each program whose notices it carries,
# the C library's first.
set(SUMS_LINKED_ARCHIVES libmingwex.a)
