# Shared by the musl toolchain files, each of which names musl's triple for
# Debian's musl-dev (SUMS_MUSL_TRIPLE) and, where they differ from what is
# derived here, the GNU triple of its compiler (SUMS_MUSL_GNU_TRIPLE, whose
# libstdc++ headers the programs use; a cross build's own triple) and the
# release archive's platform (SUMS_RELEASE_PLATFORM; musl's triple). The
# two programs are linked static-PIE, so they need no loader and no C
# library where they run. Only the programs and the writer they share are
# musl ones; the test harness stays a glibc build for the target, as
# GoogleTest does not build against musl with Debian's libstdc++, and runs
# them as the static programs they are (under qemu, for another processor).
if(NOT DEFINED SUMS_MUSL_GNU_TRIPLE)
  set(SUMS_MUSL_GNU_TRIPLE ${SUMS_CROSS_TRIPLE})
endif()
if(NOT DEFINED SUMS_RELEASE_PLATFORM)
  set(SUMS_RELEASE_PLATFORM ${SUMS_MUSL_TRIPLE})
endif()
set(SUMS_PROGRAMS_C_LIBRARY musl)
set(SUMS_PROGRAMS_LINKAGE static-pie)
# What the release archive carries besides the programs: musl's notice, as
# Debian ships it, for the C library linked into each.
set(SUMS_RELEASE_GENERATOR TGZ)
set(SUMS_NOTICE_PACKAGES musl-dev)
# The library archives linked into each program whose notices it carries,
# the C library's first.
set(SUMS_LINKED_ARCHIVES libc.a)
# Where its programs run under qemu, the archive's run under qemu alone,
# with no -L: static, they need nothing of the target's file system.
if(SUMS_CROSS_QEMU)
  set(SUMS_ARCHIVE_EMULATOR /usr/bin/${SUMS_CROSS_QEMU})
endif()
if(CMAKE_SCRIPT_MODE_FILE)
  # Read only for the packages it needs.
  return()
endif()

set(musl_include /usr/include/${SUMS_MUSL_TRIPLE})
set(musl_lib /usr/lib/${SUMS_MUSL_TRIPLE})
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpversion
  OUTPUT_VARIABLE gcc_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=include
  OUTPUT_VARIABLE gcc_include OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# Debian keeps a native compiler's libstdc++ headers in /usr/include, a
# cross compiler's under /usr/<triple>.
if(EXISTS /usr/${SUMS_MUSL_GNU_TRIPLE}/include/c++/${gcc_version})
  set(libstdcxx_include /usr/${SUMS_MUSL_GNU_TRIPLE}/include/c++/${gcc_version})
  set(libstdcxx_target_include ${libstdcxx_include}/${SUMS_MUSL_GNU_TRIPLE})
else()
  set(libstdcxx_include /usr/include/c++/${gcc_version})
  set(libstdcxx_target_include /usr/include/${SUMS_MUSL_GNU_TRIPLE}/c++/${gcc_version})
endif()
# libstdc++'s wrappers of the C headers include_next the C library's, so
# they come first and musl's headers stand where glibc's would; its
# configuration header asks glibc's version, which musl does not tell.
# (SHELL: keeps CMake from folding the repeated -isystem into one.) Static-PIE
# needs position-independent code, hardened or not.
set(SUMS_PROGRAMS_COMPILE_OPTIONS -nostdinc
  "SHELL:-isystem ${libstdcxx_include}" "SHELL:-isystem ${libstdcxx_target_include}"
  "SHELL:-isystem ${musl_include}" "SHELL:-isystem ${gcc_include}"
  "-D__GLIBC_PREREQ(major,minor)=0" -fPIE)
# -B: the start files (rcrt1.o for static-PIE) are musl's; -L: so is -lc.
# Where GCC has no static-PIE link of its own (arm), the linker is told
# directly: static libraries, and no program interpreter.
set(SUMS_PROGRAMS_LINK_OPTIONS -static-pie -B${musl_lib}/ -L${musl_lib} ${SUMS_MUSL_LINK_OPTIONS})
