# The fortification level and optimization that a caller's flags set, as
# the build reads them, for a table of flags a caller gives:
#   cmake -DMODULE=cmake/caller_flags.cmake -P caller_flags_check.cmake
# Each case: the flags, the level they leave (none: they set none), and
# whether the optimizer runs.
include(${MODULE})
set(cases
  "-O2|none|ON"
  "-O0|none|OFF"
  "-O2 -D_FORTIFY_SOURCE=3|3|ON"
  "-D_FORTIFY_SOURCE|1|OFF"
  "-O2 -D_FORTIFY_SOURCE=3 -U_FORTIFY_SOURCE|0|ON"
  "-O2 -D_FORTIFY_SOURCE=2 -U _FORTIFY_SOURCE|0|ON"
  "-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3|3|ON"
  "-O2 -Wp,-U_FORTIFY_SOURCE,-D_FORTIFY_SOURCE=3|3|ON"
  "-O2 -Wp,-D_FORTIFY_SOURCE=3,-U_FORTIFY_SOURCE|0|ON"
  "-O2 -Xpreprocessor -D_FORTIFY_SOURCE=1|1|ON"
  "-O2 -D _FORTIFY_SOURCE=2 -O0|2|OFF")
set(CMAKE_BUILD_TYPE "")
set(failed OFF)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 CMAKE_CXX_FLAGS)
  list(GET fields 1 expected_level)
  list(GET fields 2 expected_optimized)
  caller_fortification("" level optimized)
  if(level STREQUAL "")
    set(level none)
  endif()
  if(optimized)
    set(optimized ON)
  else()
    set(optimized OFF)
  endif()
  if(NOT level STREQUAL expected_level OR NOT optimized STREQUAL expected_optimized)
    message("\"${CMAKE_CXX_FLAGS}\": level ${level}, optimized ${optimized}; expected level ${expected_level}, optimized ${expected_optimized}")
    set(failed ON)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "the caller's flags are misread")
endif()
list(LENGTH cases count)
message("all ${count} cases of the caller's flags read as they should")
