# The one reader of CTest's own record of a build's tests, the JSON that
# `ctest --test-dir BUILD --show-only=json-v1 [SELECTION]` prints, in the
# file RECORD. Run, it prints one answer, a line each:
#   cmake -DRECORD=FILE -DPRINT=names -P cmake/test_records.cmake
#       every test's name
#   cmake -DRECORD=FILE -DPRINT=packages -P cmake/test_records.cmake
#       the Debian packages that the tests' TOOLs name (the word after each
#       tool, where tests/require_tool.sh runs the test), each once, sorted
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

json_items("${record}" tests tests)
if(PRINT STREQUAL "names")
  foreach(test IN LISTS tests)
    string(JSON name GET "${test}" name)
    print_lines("${name}")
  endforeach()
elseif(PRINT STREQUAL "packages")
  set(packages "")
  foreach(test IN LISTS tests)
    # A test that needs tools is run by its shell as require_tool.sh TOOL
    # PACKAGE COMMAND..., a tool at a time.
    json_items("${test}" words command)
    list(LENGTH words count)
    set(at 0)
    while(count GREATER at)
      math(EXPR script "${at} + 1")
      math(EXPR package "${at} + 3")
      if(package GREATER_EQUAL count)
        break()
      endif()
      list(GET words ${script} script)
      if(NOT script MATCHES "/tests/require_tool\\.sh$")
        break()
      endif()
      list(GET words ${package} name)
      list(APPEND packages "${name}")
      math(EXPR at "${at} + 4")
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES packages)
  list(SORT packages)
  print_lines(${packages})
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
  message(FATAL_ERROR "no answer named ${PRINT}: names, packages or command")
endif()
