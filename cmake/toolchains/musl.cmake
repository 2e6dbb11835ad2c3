# Linux x86-64 on musl, with Debian's musl-dev: the two programs are linked
# static-PIE, so they need no loader and no C library where they run. Only
# the programs and the writer they share are musl ones; the test harness
# stays a glibc build, as GoogleTest does not build against musl with
# Debian's libstdc++, and runs them as the static programs they are.
set(CMAKE_CXX_COMPILER g++)
set(SUMS_PROGRAMS_C_LIBRARY musl)
set(SUMS_PROGRAMS_LINKAGE static-pie)
set(SUMS_PACKAGES musl-tools musl-dev)
# What the release archive carries besides the programs: musl's notice, as
# Debian ships it, for the C library linked into each.
set(SUMS_RELEASE_GENERATOR TGZ)
set(SUMS_RELEASE_PLATFORM x86_64-linux-musl)
set(SUMS_NOTICE_PACKAGES musl-dev)
if(CMAKE_SCRIPT_MODE_FILE)
  # Read only for the packages it needs.
  return()
endif()

set(musl_include /usr/include/x86_64-linux-musl)
set(musl_lib /usr/lib/x86_64-linux-musl)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpversion
  OUTPUT_VARIABLE gcc_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=include
  OUTPUT_VARIABLE gcc_include OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# libstdc++'s wrappers of the C headers include_next the C library's, so
# they come first and musl's headers stand where glibc's would; its
# configuration header asks glibc's version, which musl does not tell.
# (SHELL: keeps CMake from folding the repeated -isystem into one.) Static-PIE
# needs position-independent code, hardened or not.
set(SUMS_PROGRAMS_COMPILE_OPTIONS -nostdinc
  "SHELL:-isystem /usr/include/c++/${gcc_version}"
  "SHELL:-isystem /usr/include/x86_64-linux-gnu/c++/${gcc_version}"
  "SHELL:-isystem ${musl_include}" "SHELL:-isystem ${gcc_include}"
  "-D__GLIBC_PREREQ(major,minor)=0" -fPIE)
# -B: the start files (rcrt1.o for static-PIE) are musl's; -L: so is -lc.
set(SUMS_PROGRAMS_LINK_OPTIONS -static-pie -B${musl_lib}/ -L${musl_lib})
