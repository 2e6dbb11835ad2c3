# One way to register a test, with every property where it is registered:
#
#   sums_test(NAME name LABELS label... COMMAND word...
#     [REJECTS pattern]     the command is a check run on a known-bad input:
#                           it must fail, printing a line matching pattern;
#                           a skip fails it too
#     [GOOD word...]        with REJECTS, the same check on its good input:
#                           where the check skips the known-bad input, and
#                           this too for the same reason, the test skips
#     [TOOL tool...]        run where each tool is, skipped where one is
#                           not, naming its Debian package, which
#                           sums_tool_packages declares once; a tool is a
#                           command, or a file by its absolute path
#     [NEEDS fact...]       skipped, with the reason, in a build that lacks
#                           one of these facts (see build_fact)
#     [SETUP fixture...] [REQUIRES fixture...] [CLEANUP fixture...]
#     [SERIAL]              it builds with every core, so runs alone; it
#                           must be labelled slow
# Every test also takes the labels in sums_part_labels and needs the facts
# in sums_part_needs, which the file that includes a part of the suite sets
# for all of it.
#     [WORKING_DIRECTORY dir])
#
# A command is one script call, a CMake list of the script and its
# arguments. A command that exits with 77 has skipped, and says why. Every
# test needs the suite's record of the build it runs in, but the record's own.

# build_fact(fact IF condition... BECAUSE reason): whether this build has
# `fact`, and why not where it lacks it.
function(build_fact fact)
  cmake_parse_arguments(PARSE_ARGV 1 build "" "BECAUSE" "IF")
  if(NOT build_BECAUSE)
    message(FATAL_ERROR "build_fact(${fact}): says no reason, BECAUSE, for a build that lacks it")
  endif()
  if(${build_IF})
    set(lacking "")
  else()
    set(lacking "${build_BECAUSE}")
  endif()
  set_property(GLOBAL PROPERTY sums_fact_${fact} "${lacking}")
  set_property(GLOBAL APPEND PROPERTY sums_facts ${fact})
endfunction()

# The reason this build lacks the first of `facts` that it lacks, or
# nothing where it has them all.
function(lacking_fact facts out_var)
  get_property(known GLOBAL PROPERTY sums_facts)
  foreach(fact IN LISTS facts)
    if(NOT fact IN_LIST known)
      message(FATAL_ERROR "no build fact named ${fact}; build_fact declares them")
    endif()
    get_property(lacking GLOBAL PROPERTY sums_fact_${fact})
    if(lacking)
      set(${out_var} "${lacking}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out_var} "" PARENT_SCOPE)
endfunction()

# The command of a test this build cannot run, which says why, so that
# `ctest --show-only=json-v1` shows the reason too.
function(sums_skip_command reason out_var)
  set(${out_var} sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/skip.sh "${reason}" PARENT_SCOPE)
endfunction()

# The Debian package of each tool a test may need, declared once for all:
#   sums_tool_packages(tool package [tool package]...)
function(sums_tool_packages)
  list(LENGTH ARGN words)
  math(EXPR odd "${words} % 2")
  if(odd)
    message(FATAL_ERROR "sums_tool_packages(${ARGN}): takes pairs, a tool and its Debian package")
  endif()
  while(ARGN)
    list(POP_FRONT ARGN tool package)
    set_property(GLOBAL PROPERTY sums_tool_package_${tool} ${package})
  endwhile()
endfunction()

# The keywords of sums_test, for it and the table helper.
macro(sums_test_keywords)
  set(sums_test_options SERIAL)
  set(sums_test_values NAME REJECTS WORKING_DIRECTORY)
  set(sums_test_lists LABELS COMMAND TOOL NEEDS SETUP REQUIRES CLEANUP GOOD)
endmacro()

function(sums_test)
  sums_test_keywords()
  cmake_parse_arguments(PARSE_ARGV 0 test "${sums_test_options}" "${sums_test_values}" "${sums_test_lists}")
  # The facts that the part of the suite being registered needs, as the
  # file that includes it says.
  list(APPEND test_NEEDS ${sums_part_needs})
  lacking_fact("${test_NEEDS}" lacking)
  # A test that a build cannot run has no command to run there.
  if(test_UNPARSED_ARGUMENTS OR NOT test_NAME OR NOT test_LABELS OR (NOT test_COMMAND AND NOT lacking))
    message(FATAL_ERROR "sums_test(${ARGV}): needs NAME, LABELS and COMMAND, and takes no other words")
  endif()
  # The labels of the part of the suite being registered, as its file says.
  list(APPEND test_LABELS ${sums_part_labels})
  # A test that builds with every core is slow, and quick runs leave it out.
  if(test_SERIAL AND NOT "slow" IN_LIST test_LABELS)
    message(FATAL_ERROR "sums_test(${test_NAME}): SERIAL, so it builds with every core, and needs the label slow")
  endif()
  set(command ${test_COMMAND})
  if(DEFINED test_REJECTS)
    set(good "")
    if(test_GOOD)
      list(LENGTH test_GOOD words)
      set(good --good ${words} ${test_GOOD})
    endif()
    set(command bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/expect.sh fails "${test_REJECTS}" ${good} ${command})
  elseif(test_GOOD)
    message(FATAL_ERROR "sums_test(${test_NAME}): GOOD is the good input of a check that REJECTS a known-bad one")
  endif()
  # Each tool, the first outermost, so that the first missing one is named.
  set(tools ${test_TOOL})
  list(REVERSE tools)
  foreach(tool IN LISTS tools)
    get_property(package GLOBAL PROPERTY sums_tool_package_${tool})
    if(NOT package)
      message(FATAL_ERROR "sums_test(${test_NAME}): no Debian package is declared for the tool ${tool} (sums_tool_packages)")
    endif()
    set(command bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/require_tool.sh ${tool} ${package} ${command})
  endforeach()
  if(lacking)
    sums_skip_command("${lacking}" command)
  endif()
  add_test(NAME ${test_NAME} COMMAND ${command})

  set(requires ${test_REQUIRES})
  if(NOT test_NAME MATCHES "^build_(recorded|untouched)")
    list(APPEND requires build_state)
  endif()
  set_property(TEST ${test_NAME} PROPERTY LABELS ${test_LABELS})
  set_property(TEST ${test_NAME} PROPERTY SKIP_RETURN_CODE 77)
  set_property(TEST ${test_NAME} PROPERTY FIXTURES_REQUIRED ${requires})
  set_property(TEST ${test_NAME} PROPERTY FIXTURES_SETUP ${test_SETUP})
  set_property(TEST ${test_NAME} PROPERTY FIXTURES_CLEANUP ${test_CLEANUP})
  # A test that builds runs alone; skipped, it builds nothing.
  if(test_SERIAL AND NOT lacking)
    set_property(TEST ${test_NAME} PROPERTY RUN_SERIAL TRUE)
  endif()
  if(test_WORKING_DIRECTORY)
    set_property(TEST ${test_NAME} PROPERTY WORKING_DIRECTORY ${test_WORKING_DIRECTORY})
  endif()
endfunction()

# A table of known-bad inputs for one check, each run as CHECK, the case's
# arguments, AFTER:
#   sums_rejects_table(LABELS label... CHECK word... [AFTER word...]
#     [GOOD word...]  the good input's arguments, run as CHECK GOOD AFTER
#     [any option of sums_test but NAME, COMMAND and REJECTS, for every case]
#     CASES "NAME|PATTERN|ARGUMENT,ARGUMENT...[|FACT,FACT...]"...)
# a case being its test's name, the line the check must print on it, its
# arguments, and the facts it needs beyond the table's NEEDS.
function(sums_rejects_table)
  sums_test_keywords()
  cmake_parse_arguments(PARSE_ARGV 0 table "${sums_test_options}" "${sums_test_values}"
    "${sums_test_lists};CHECK;AFTER;CASES")
  set(shared "")
  foreach(option IN LISTS sums_test_options)
    if(table_${option})
      list(APPEND shared ${option})
    endif()
  endforeach()
  foreach(keyword WORKING_DIRECTORY LABELS TOOL SETUP REQUIRES CLEANUP)
    if(DEFINED table_${keyword})
      list(APPEND shared ${keyword} ${table_${keyword}})
    endif()
  endforeach()
  foreach(case IN LISTS table_CASES)
    string(REPLACE "|" ";" fields "${case}")
    list(LENGTH fields count)
    if(count LESS 2 OR count GREATER 4)
      message(FATAL_ERROR "a known-bad case is NAME|PATTERN|ARGUMENTS[|FACTS], not \"${case}\"")
    endif()
    list(GET fields 0 name)
    list(GET fields 1 pattern)
    set(arguments "")
    set(needs ${table_NEEDS})
    if(count GREATER 2)
      list(GET fields 2 arguments)
      string(REPLACE "," ";" arguments "${arguments}")
    endif()
    if(count GREATER 3)
      list(GET fields 3 facts)
      string(REPLACE "," ";" facts "${facts}")
      list(APPEND needs ${facts})
    endif()
    set(good "")
    if(table_GOOD)
      set(good GOOD ${table_CHECK} ${table_GOOD} ${table_AFTER})
    endif()
    sums_test(NAME ${name} ${shared} NEEDS ${needs} REJECTS "${pattern}" ${good}
      COMMAND ${table_CHECK} ${arguments} ${table_AFTER})
  endforeach()
endfunction()
