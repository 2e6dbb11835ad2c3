# The one reader of CTest's own record of a build's tests, the JSON that
# `ctest --test-dir BUILD --show-only=json-v1 [SELECTION]` prints, in the
# file RECORD. Run, it prints one answer, a line each:
#   cmake -DRECORD=FILE -DPRINT=tests -P cmake/test_records.cmake
#       each test, "NAME<tab>LABEL,LABEL..."
#   cmake -DRECORD=FILE -DPRINT=tools -P cmake/test_records.cmake
#       each test's TOOLs, "NAME<tab>TOOL<tab>PACKAGE" (the package the
#       word after each tool, where tests/harness/require_tool.sh runs the
#       test)
#   cmake -DRECORD=FILE -DPRINT=command -DTEST=NAME -P cmake/test_records.cmake
#       the words of the test NAME's command
cmake_minimum_required(VERSION 3.25)
file(READ "${RECORD}" record)

include(${CMAKE_CURRENT_LIST_DIR}/json.cmake)

# Writes each of the lines given, as they are.
function(print_lines)
  foreach(line IN LISTS ARGV)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${line}")
  endforeach()
endfunction()

# The TOOLs the test `test` declares, as the list TOOL;PACKAGE;TOOL;...: a
# test that needs tools is run by its shell as require_tool.sh TOOL
# PACKAGE COMMAND..., a tool at a time.
function(declared_tools test out_var)
  json_items("${test}" words command)
  list(LENGTH words count)
  set(pairs "")
  set(at 0)
  while(count GREATER at)
    math(EXPR script "${at} + 1")
    math(EXPR tool "${at} + 2")
    math(EXPR package "${at} + 3")
    if(package GREATER_EQUAL count)
      break()
    endif()
    list(GET words ${script} script)
    if(NOT script MATCHES "/tests/harness/require_tool\\.sh$")
      break()
    endif()
    list(GET words ${tool} tool)
    list(GET words ${package} package)
    list(APPEND pairs "${tool}" "${package}")
    math(EXPR at "${at} + 4")
  endwhile()
  set(${out_var} "${pairs}" PARENT_SCOPE)
endfunction()

json_items("${record}" tests tests)
if(PRINT STREQUAL "tests")
  foreach(test IN LISTS tests)
    string(JSON name GET "${test}" name)
    set(labels "")
    string(JSON properties ERROR_VARIABLE none GET "${test}" properties)
    if(NOT none)
      json_items("${properties}" properties)
      foreach(property IN LISTS properties)
        string(JSON property_name GET "${property}" name)
        if(property_name STREQUAL "LABELS")
          json_items("${property}" labels value)
        endif()
      endforeach()
    endif()
    list(JOIN labels "," labels)
    print_lines("${name}\t${labels}")
  endforeach()
elseif(PRINT STREQUAL "tools")
  foreach(test IN LISTS tests)
    string(JSON name GET "${test}" name)
    declared_tools("${test}" pairs)
    while(pairs)
      list(POP_FRONT pairs tool package)
      print_lines("${name}\t${tool}\t${package}")
    endwhile()
  endforeach()
elseif(PRINT STREQUAL "command")
  foreach(test IN LISTS tests)
    string(JSON name GET "${test}" name)
    if(name STREQUAL TEST)
      json_items("${test}" words command)
      print_lines(${words})
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "the record has no test named ${TEST}")
else()
  message(FATAL_ERROR "no answer named ${PRINT}: tests, tools or command")
endif()
