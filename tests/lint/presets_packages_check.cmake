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

# What the reader under check says of `presets`, its configures answer:
# a line each, as a CMake list.
function(reader_says presets out_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -DPRESETS_FILE=${PRESETS_FILE} "-DPRESETS=${presets}" -DPRINT=configures
    -P ${PRESETS_READER} OUTPUT_VARIABLE said RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PRESETS_READER} failed for ${presets}")
  endif()
  # Its fields may be empty, the last ones too: only the last newline goes.
  string(REGEX REPLACE "\n$" "" said "${said}")
  string(REPLACE ";" "\\;" said "${said}")
  string(REPLACE "\n" ";" said "${said}")
  set(${out_var} "${said}" PARENT_SCOPE)
endfunction()

# The field `index` (0, the preset) of one line of the configures answer.
function(field_of line index out_var)
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields ${index} value)
  set(${out_var} "${value}" PARENT_SCOPE)
endfunction()

# Which presets there are, the tree's reader says; what each needs, the
# reader under check.
include(${source_dir}/cmake/presets.cmake)
visible_presets(configurePresets configures)
set(faults "")
set(checked 0)
foreach(name IN LISTS configures)
  math(EXPR checked "${checked} + 1")
  cmake_toolchain_of(${name} taken)
  reader_says(${name} said)
  set(line_of_${name} "${said}")
  field_of("${said}" 3 found)
  if(NOT found STREQUAL taken)
    string(APPEND faults "preset ${name}: CMake takes the toolchain file \"${taken}\", but the presets reader reads \"${found}\"\n")
    continue()
  endif()
  if(NOT taken)
    continue()
  endif()
  unset(CMAKE_SYSTEM_NAME)
  unset(SUMS_PACKAGES)
  include(${taken})
  if(CMAKE_SYSTEM_NAME AND NOT "googletest" IN_LIST SUMS_PACKAGES)
    string(APPEND faults "preset ${name}: ${taken} cross-compiles, but names no googletest, whose source the tests build\n")
  endif()
endforeach()
# Asked of all the presets at once, as CI asks it of a group, the reader
# answers of each what it answers of it alone.
reader_says("${configures}" together)
foreach(name IN LISTS configures)
  if(NOT "${line_of_${name}}" IN_LIST together)
    string(APPEND faults "preset ${name}: asked of all the presets at once, the reader answers otherwise of it than alone\n")
  endif()
endforeach()
if(faults)
  # One line a fault, as it stands.
  message(NOTICE "${faults}")
  message(FATAL_ERROR "the packages CI installs do not follow the presets' toolchain files")
endif()
message(STATUS "the packages of all ${checked} presets follow the toolchain files CMake takes for them")
