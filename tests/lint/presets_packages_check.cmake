# The packages CI installs for each visible configure preset come from the
# toolchain file CMake itself takes for it, its own or inherited; and a
# toolchain that cross-compiles names googletest, whose source the tests
# build for the target.
#   cmake [-DPRESETS_FILE=FILE] [-DPRESETS_READER=SCRIPT] -P tests/lint/presets_packages_check.cmake
# PRESETS_FILE and PRESETS_READER (cmake/presets.cmake) are the
# tree's, unless given for this check's own tests.
cmake_minimum_required(VERSION 3.25)
get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
if(NOT PRESETS_FILE)
  set(PRESETS_FILE ${source_dir}/CMakePresets.json)
endif()
if(NOT PRESETS_READER)
  set(PRESETS_READER ${source_dir}/cmake/presets.cmake)
endif()
get_filename_component(presets_dir ${PRESETS_FILE} DIRECTORY)

# What CMake itself makes of `preset`: the toolchain file it would be given.
function(cmake_toolchain_of preset out_var)
  execute_process(COMMAND ${CMAKE_COMMAND} --preset ${preset} -N WORKING_DIRECTORY ${presets_dir}
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --preset ${preset} -N failed: ${errors}")
  endif()
  set(toolchain "")
  if(listing MATCHES "CMAKE_TOOLCHAIN_FILE(:[A-Z]+)?=\"([^\"]*)\"")
    set(toolchain "${CMAKE_MATCH_2}")
  endif()
  set(${out_var} "${toolchain}" PARENT_SCOPE)
endfunction()

# What `script` says: its lines for PRINT `print` over `presets`.
function(reader_says print presets out_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -DPRESETS_FILE=${PRESETS_FILE} "-DPRESETS=${presets}" -DPRINT=${print}
    -P ${PRESETS_READER} OUTPUT_VARIABLE said RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PRESETS_READER} failed for ${presets}")
  endif()
  string(STRIP "${said}" said)
  set(${out_var} "${said}" PARENT_SCOPE)
endfunction()

# Which presets there are, the tree's reader says; what each needs, the
# reader under check.
include(${source_dir}/cmake/presets.cmake)
visible_presets(configurePresets configures)
set(faults "")
set(checked 0)
set(with_toolchains "")
foreach(name IN LISTS configures)
  math(EXPR checked "${checked} + 1")
  cmake_toolchain_of(${name} taken)
  reader_says(toolchain ${name} said)
  set(found "")
  if(said MATCHES "^[^ ]+ (.+)$")
    set(found "${CMAKE_MATCH_1}")
  endif()
  if(NOT found STREQUAL taken)
    string(APPEND faults "preset ${name}: CMake takes the toolchain file \"${taken}\", but the presets reader reads \"${found}\"\n")
    continue()
  endif()
  if(NOT taken)
    continue()
  endif()
  reader_says(packages ${name} alone)
  list(APPEND with_toolchains ${name})
  set(packages_of_${name} "${alone}")
  unset(CMAKE_SYSTEM_NAME)
  unset(SUMS_PACKAGES)
  include(${taken})
  if(CMAKE_SYSTEM_NAME AND NOT "googletest" IN_LIST SUMS_PACKAGES)
    string(APPEND faults "preset ${name}: ${taken} cross-compiles, but names no googletest, whose source the tests build\n")
  endif()
endforeach()
# Asked of all those presets at once, the reader answers the packages of
# every one, as CI asks it of a group.
reader_says(packages "${with_toolchains}" together)
string(REPLACE " " ";" together "${together}")
foreach(name IN LISTS with_toolchains)
  string(REPLACE " " ";" alone "${packages_of_${name}}")
  foreach(package IN LISTS alone)
    if(NOT package IN_LIST together)
      string(APPEND faults "preset ${name}: asked of all the presets at once, the reader leaves out its ${package}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  # One line a fault, as it stands.
  message(NOTICE "${faults}")
  message(FATAL_ERROR "the packages CI installs do not follow the presets' toolchain files")
endif()
message(STATUS "the packages of all ${checked} presets follow the toolchain files CMake takes for them")
