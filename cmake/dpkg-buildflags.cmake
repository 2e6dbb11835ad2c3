# Debian's build flags for this machine, as dpkg-buildflags gives them: what
# a Debian package build passes in CPPFLAGS, CXXFLAGS and LDFLAGS, read here
# so that a build needs no environment set by hand. Like Debian, it runs
# dpkg-buildflags at the top of the source tree.
#   cmake -S . -B build -DCMAKE_BUILD_TYPE=None -DCMAKE_TOOLCHAIN_FILE=cmake/dpkg-buildflags.cmake
set(SUMS_PACKAGES dpkg-dev)
if(CMAKE_SCRIPT_MODE_FILE)
  # Read only for the packages it needs.
  return()
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND dpkg-buildflags --get ${kind} WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/..
    OUTPUT_VARIABLE dpkg_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(CMAKE_CXX_FLAGS_INIT "${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${dpkg_LDFLAGS}")
