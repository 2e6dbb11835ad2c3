# The flags every target is built with (the interface library sums_flags),
# the protections the programs take, and what the caller's own flags mean
# for them. Sets, for the build and its checks:
#   SUMS_FORTIFY_LEVEL        the _FORTIFY_SOURCE level the programs are promised
#   SUMS_PROTECTIONS_TAKEN    the protections this toolchain took, by flag
#   SUMS_CALLER_FORTIFY_LEVEL the level the caller's flags set, or empty
#   SUMS_CALLER_SANITIZERS    the caller's -fsanitize= flags, if any
#   SUMS_CALLER_LTO           the caller's link-time optimization, if any
#   SUMS_LIBGCC_STATIC        -static-libgcc, where the toolchain takes it
#   SUMS_LINK_PATHS_UNMAPPED  why a link-time optimized link records its
#                             directory, or empty where it maps it out
# and prints one line naming what the build took, what it lacks, and what
# came from the caller.

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

# The caller's flags, for every configuration this build makes: the
# build's own (CMAKE_BUILD_TYPE, empty where none is given) or a
# multi-configuration generator's.
if(CMAKE_CONFIGURATION_TYPES)
  set(caller_configurations ${CMAKE_CONFIGURATION_TYPES})
else()
  set(caller_configurations "${CMAKE_BUILD_TYPE}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/caller_flags.cmake)

set(SUMS_CALLER_FORTIFY_LEVEL "")
set(optimized_configurations "")
set(any_optimized OFF)
set(caller_ipo ${CMAKE_INTERPROCEDURAL_OPTIMIZATION})
set(caller_compile_flags "${CMAKE_CXX_FLAGS}")
set(caller_link_flags "${CMAKE_EXE_LINKER_FLAGS}")
foreach(configuration IN LISTS caller_configurations)
  caller_fortification("${configuration}" level optimized)
  if(NOT level STREQUAL "")
    set(SUMS_CALLER_FORTIFY_LEVEL ${level})
  endif()
  if(optimized)
    list(APPEND optimized_configurations "${configuration}")
    set(any_optimized ON)
  endif()
  string(TOUPPER "${configuration}" configuration)
  string(APPEND caller_compile_flags " ${CMAKE_CXX_FLAGS_${configuration}}")
  string(APPEND caller_link_flags " ${CMAKE_EXE_LINKER_FLAGS_${configuration}}")
  if(CMAKE_INTERPROCEDURAL_OPTIMIZATION_${configuration})
    set(caller_ipo ON)
  endif()
endforeach()
separate_arguments(caller_compile_flags UNIX_COMMAND "${caller_compile_flags}")
separate_arguments(caller_link_flags UNIX_COMMAND "${caller_link_flags}")

# The caller's sanitizers and link-time optimization, compiled or linked:
# they change what the programs link and which functions stay in them.
set(SUMS_CALLER_SANITIZERS "")
set(SUMS_CALLER_LTO "")
foreach(flag IN LISTS caller_compile_flags caller_link_flags)
  if(flag MATCHES "^-fsanitize=")
    list(APPEND SUMS_CALLER_SANITIZERS ${flag})
  elseif(flag MATCHES "^-flto")
    list(APPEND SUMS_CALLER_LTO ${flag})
  elseif(flag STREQUAL "-fno-lto")
    set(SUMS_CALLER_LTO "")
  endif()
endforeach()
if(caller_ipo)
  list(APPEND SUMS_CALLER_LTO CMAKE_INTERPROCEDURAL_OPTIMIZATION)
endif()
list(REMOVE_DUPLICATES SUMS_CALLER_SANITIZERS)
list(REMOVE_DUPLICATES SUMS_CALLER_LTO)

# Every flag is added where a flag test shows that this toolchain takes it for
# its target, a warning counting as a refusal, so that a compiler or linker
# without one (another system's, another architecture's) builds without it.
# -Wformat is on throughout, as -Werror=format-security means nothing
# without it. Quietly: a flag refused is no error. Where the programs are
# built for another target than the rest (SUMS_PROGRAMS_TARGET), the flag
# tests ask for theirs.
set(CMAKE_REQUIRED_QUIET ON)
list(JOIN SUMS_PROGRAMS_TARGET " " programs_target)
set(CMAKE_REQUIRED_FLAGS "-Werror -Wformat ${programs_target}")
set(CMAKE_REQUIRED_LINK_OPTIONS ${SUMS_PROGRAMS_TARGET})
# Sets result_var where this toolchain takes the compile or link flag.
function(sums_flag_test kind flag result_var)
  string(MAKE_C_IDENTIFIER "SUMS_HAS_${kind}${flag}" var)
  if(kind STREQUAL "link")
    check_linker_flag(CXX ${flag} ${var})
  else()
    check_cxx_compiler_flag(${flag} ${var})
  endif()
  set(${result_var} ${${var}} PARENT_SCOPE)
endfunction()
# Adds each flag to sums_flags, as a compile or a link option, where the
# toolchain takes it. With PROTECTIONS, notes which it took and which it
# lacks, for the summary and the checks.
set(SUMS_PROTECTIONS_TAKEN "")
set(SUMS_PROTECTIONS_LACKING "")
function(sums_flags_where_taken kind)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PROTECTIONS" "" "")
  foreach(flag IN LISTS arg_UNPARSED_ARGUMENTS)
    sums_flag_test(${kind} ${flag} taken)
    if(taken AND kind STREQUAL "link")
      target_link_options(sums_flags INTERFACE ${flag})
    elseif(taken)
      target_compile_options(sums_flags INTERFACE ${flag})
    endif()
    string(REPLACE "LINKER:" "" name ${flag})
    string(REPLACE "," " " name "${name}")
    if(NOT arg_PROTECTIONS)
    elseif(taken)
      list(APPEND SUMS_PROTECTIONS_TAKEN ${name})
    else()
      list(APPEND SUMS_PROTECTIONS_LACKING ${name})
    endif()
  endforeach()
  set(SUMS_PROTECTIONS_TAKEN ${SUMS_PROTECTIONS_TAKEN} PARENT_SCOPE)
  set(SUMS_PROTECTIONS_LACKING ${SUMS_PROTECTIONS_LACKING} PARENT_SCOPE)
endfunction()

# Every target here, the benchmark references included (bar the one floor
# that shows the compiler's defaults), is built with these flags, so that
# comparisons between them are fair.
add_library(sums_flags INTERFACE)
sums_flags_where_taken(compile -Wall -Wextra -Wpedantic)
# Builds from two checkouts at different paths give identical binaries.
sums_flag_test(compile -ffile-prefix-map=/a=. maps_prefixes)
if(maps_prefixes)
  set(prefix_maps -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
  target_compile_options(sums_flags INTERFACE ${prefix_maps})
  # Link-time optimization compiles again at the link, whose debug
  # information would record the directory it links in. GCC's lto-wrapper
  # splits an option that holds an apostrophe, and the link then fails.
  set(SUMS_LINK_PATHS_UNMAPPED "")
  if(SUMS_CALLER_LTO AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND "${PROJECT_SOURCE_DIR}${PROJECT_BINARY_DIR}" MATCHES "'")
    set(SUMS_LINK_PATHS_UNMAPPED
      "GCC's lto-wrapper cannot pass an option that holds an apostrophe, as the source or build directory's path does")
  elseif(SUMS_CALLER_LTO)
    target_link_options(sums_flags INTERFACE ${prefix_maps})
  endif()
endif()
# Debian 12's valgrind cannot read clang 14's DWARF 5, so memcheck would
# stop on any clang build with debug information. This changes only the
# version of debug information, never whether there is any.
sums_flags_where_taken(compile -fdebug-default-version=4)
# Keep the programs' dependencies to what they use: the C library alone.
sums_flags_where_taken(link LINKER:--as-needed)
# No executable stack, hardened or not, even where an architecture's start
# files ask for one (Debian's MIPS ones do).
sums_flags_where_taken(link LINKER:-z,noexecstack)
if(WIN32)
  # The compiler's own runtime (libstdc++, libgcc, winpthreads, libssp) goes
  # into each program, which then imports only the system's DLLs and its C
  # runtime.
  sums_flags_where_taken(link -static)
  # A PE header records the time of the link, unless told not to.
  sums_flags_where_taken(link LINKER:--no-insert-timestamp)
endif()
# On ARM even C++ code that throws nothing calls on libgcc's unwinder (its
# personality routines), which would otherwise need libgcc_s beside libc.
sums_flag_test(link -static-libgcc links_libgcc_statically)
set(SUMS_LIBGCC_STATIC "")
if(links_libgcc_statically)
  set(SUMS_LIBGCC_STATIC -static-libgcc)
endif()

# The fortification level the build promises: the caller's, else 2, on a
# C library that has fortified calls (musl and wasi-libc have none), in the
# configurations where the optimizer runs (fortified calls need it), else
# none. With several configurations, SUMS_FORTIFY_LEVEL is a generator
# expression.
set(SUMS_FORTIFY_LEVEL 0)
if(SUMS_SANITIZE)
  target_compile_options(sums_flags INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(sums_flags INTERFACE -fsanitize=address,undefined)
  set(summary "none (a sanitizer build)")
elseif(SUMS_HARDEN)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  set(level "${SUMS_CALLER_FORTIFY_LEVEL}")
  set(fortify_flags "")
  set(fortified "")
  if("${level}" STREQUAL "" AND NOT SUMS_PROGRAMS_C_LIBRARY MATCHES "^(musl|wasi-libc)$")
    set(level 2)
    # -U first: a compiler that predefines a level would warn at a redefinition.
    set(fortify_flags -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  endif()
  if(level GREATER 0 AND any_optimized AND CMAKE_CONFIGURATION_TYPES)
    list(JOIN optimized_configurations "," configurations)
    set(SUMS_FORTIFY_LEVEL "$<IF:$<CONFIG:${configurations}>,${level},0>")
    list(TRANSFORM fortify_flags REPLACE ".+" "$<$<CONFIG:${configurations}>:\\0>")
    set(fortified "_FORTIFY_SOURCE=${level} (in ${configurations})")
  elseif(level GREATER 0 AND any_optimized)
    set(SUMS_FORTIFY_LEVEL ${level})
    set(fortified "_FORTIFY_SOURCE=${level}")
  else()
    set(fortify_flags "")
  endif()
  target_compile_options(sums_flags INTERFACE ${fortify_flags})
  # -fno-plt: immediate binding resolves every symbol at start, so calls go
  # straight through the GOT rather than via a PLT jump, which the sampler
  # would otherwise pay before each of its 45,000,000 calls of rand.
  sums_flags_where_taken(compile -Wformat -Werror=format-security -fno-plt)
  # The stack protector's runtime is linked in only when asked for at the
  # link too, as mingw-w64 needs.
  sums_flags_where_taken(compile PROTECTIONS -fstack-protector-strong)
  sums_flags_where_taken(link -fstack-protector-strong)
  # Each architecture's own protections, where this compiler has them for
  # its target: stack clash everywhere, control flow on x86, branch
  # protection on arm64.
  sums_flags_where_taken(compile PROTECTIONS -fstack-clash-protection -fcf-protection=full -mbranch-protection=standard)
  # Full RELRO with immediate binding (ELF); address-space randomization
  # with high entropy and no executable data (PE).
  # WebAssembly has neither: wasm-ld takes any -z and ignores it.
  if(NOT SUMS_PROGRAMS_LINKAGE STREQUAL "wasm")
    sums_flags_where_taken(link PROTECTIONS LINKER:-z,relro LINKER:-z,now LINKER:--dynamicbase
      LINKER:--high-entropy-va LINKER:--nxcompat)
  endif()
  if(SUMS_PROGRAMS_LINKAGE STREQUAL "static-pie")
    list(PREPEND SUMS_PROTECTIONS_TAKEN static-PIE)
  elseif(NOT WIN32 AND NOT SUMS_PROGRAMS_LINKAGE STREQUAL "wasm")
    list(PREPEND SUMS_PROTECTIONS_TAKEN PIE)
  endif()
  if(fortified AND NOT SUMS_CALLER_FORTIFY_LEVEL STREQUAL "")
    list(APPEND SUMS_PROTECTIONS_TAKEN "${fortified}, the caller's")
  elseif(fortified)
    list(APPEND SUMS_PROTECTIONS_TAKEN "${fortified}")
  else()
    list(APPEND SUMS_PROTECTIONS_LACKING _FORTIFY_SOURCE)
  endif()
  list(JOIN SUMS_PROTECTIONS_TAKEN ", " taken)
  list(JOIN SUMS_PROTECTIONS_LACKING ", " lacking)
  set(summary "${taken}; not for this toolchain or build: ${lacking}")
else()
  set(summary "none (SUMS_HARDEN is OFF)")
endif()
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
set(from_caller ${SUMS_CALLER_SANITIZERS} ${SUMS_CALLER_LTO})
if(from_caller)
  list(JOIN from_caller ", " from_caller)
  string(APPEND summary "; from the caller's flags: ${from_caller}")
endif()
if(SUMS_LINK_PATHS_UNMAPPED)
  string(APPEND summary "; the link records its directory: ${SUMS_LINK_PATHS_UNMAPPED}")
endif()
message(STATUS "Hardening: ${summary}")
