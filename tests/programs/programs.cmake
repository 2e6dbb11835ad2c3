# The programs and the writer, run as a user runs them: the harness that
# starts them, the writer's cases, the programs' reports and behaviour.
set(here ${CMAKE_CURRENT_LIST_DIR})

# A cross build's programs run under the emulator that CMake was given, or
# the runtime the toolchain file names, as C string literals for the
# harness. On Windows the harness runs under wine itself, which starts
# Windows programs.
set(emulator_literals "")
if(NOT WIN32)
  foreach(word IN LISTS SUMS_PROGRAMS_RUNNER)
    string(APPEND emulator_literals "\"${word}\",")
  endforeach()
endif()
if(WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR)
  # Wine makes its prefix at its first start: once here, rather than by
  # every test at once.
  execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init OUTPUT_QUIET ERROR_QUIET)
endif()

function(c_string_literal text out_var)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${out_var} "\"${text}\"" PARENT_SCOPE)
endfunction()
c_string_literal("${SUMS_REPORT_sumsample_${c_library}}" sampler_report_literal)
c_string_literal("${SUMS_REPORT_sumcensus}" census_report_literal)
# Why this build cannot run the cases that need `fact`, as a C string
# literal, empty where it can: the cases skip, saying so.
function(lacking_fact_literal fact out_var)
  lacking_fact(${fact} lacking)
  c_string_literal("${lacking}" literal)
  set(${out_var} ${literal} PARENT_SCOPE)
endfunction()
lacking_fact_literal(scripted_stream lacks_scripted_stream)

# Windows has no fork: there a child starts with CreateProcess.
if(WIN32)
  add_library(child_process STATIC ${here}/child_process_windows.cpp)
else()
  add_library(child_process STATIC ${here}/child_process.cpp)
endif()
target_link_libraries(child_process PUBLIC sums_flags)
target_compile_definitions(child_process PRIVATE EMULATOR_WORDS=${emulator_literals})
add_library(test_main OBJECT ${here}/test_main.cpp)
target_link_libraries(test_main PUBLIC child_process GTest::gtest)

# The writer's tests link the writer as the harness is built. Where the
# programs are built for another C library (musl.cmake), that is a copy of
# its own; elsewhere it is the very library the programs link.
if(SUMS_PROGRAMS_COMPILE_OPTIONS OR SUMS_PROGRAMS_LINK_OPTIONS)
  add_library(report_in_harness STATIC ${PROJECT_SOURCE_DIR}/report.cpp)
  target_include_directories(report_in_harness PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(report_in_harness PUBLIC sums_flags)
else()
  add_library(report_in_harness ALIAS report)
endif()

# Each writer case runs in a process of its own, started as the programs are.
add_executable(write_report_driver ${here}/write_report_driver.cpp)
target_link_libraries(write_report_driver PRIVATE report_in_harness)
add_executable(report_test ${here}/report_test.cpp)
target_link_libraries(report_test PRIVATE test_main)
target_compile_definitions(report_test PRIVATE WRITE_REPORT_DRIVER="$<TARGET_FILE:write_report_driver>"
  WRITE_REPORT_DRIVER_FOR_HARNESS=$<BOOL:${SUMS_PROGRAMS_TARGET}>
  LACKS_SCRIPTED_STREAM=${lacks_scripted_stream})
add_dependencies(report_test write_report_driver)
# Discovery runs each test binary at build time: under an emulator in a
# cross build, and on a machine that may be busy building others.
gtest_discover_tests(report_test NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
  PROPERTIES LABELS writer FIXTURES_REQUIRED build_state)

add_executable(programs_test ${here}/programs_test.cpp)
target_link_libraries(programs_test PRIVATE test_main)
target_compile_definitions(programs_test PRIVATE
  SUMSAMPLE_PATH="$<TARGET_FILE:sumsample>"
  SUMCENSUS_PATH="$<TARGET_FILE:sumcensus>"
  SUMSAMPLE_REPORT=${sampler_report_literal}
  SUMCENSUS_REPORT=${census_report_literal}
  PROGRAMS_C_LIBRARY="${c_library}"
  LOCALE_DIR="${CMAKE_CURRENT_BINARY_DIR}/locales"
  DECIMAL_POINT_PROBE="$<TARGET_FILE:decimal_point_probe>")
add_executable(decimal_point_probe ${here}/decimal_point_probe.cpp)
add_dependencies(programs_test sumsample sumcensus decimal_point_probe)
gtest_discover_tests(programs_test NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 TEST_FILTER -decimal_comma_locale.*
  PROPERTIES LABELS programs FIXTURES_REQUIRED build_state)
# The case in a German locale needs that locale's sources, which only a
# test registered here can declare, and a C library that reads a locale so
# built. It skips, as GoogleTest says, where localedef cannot build it.
set(decimal_comma_case decimal_comma_locale.changes_no_report)
sums_test(NAME ${decimal_comma_case} LABELS programs NEEDS decimal_comma_locale
  TOOL localedef /usr/share/i18n/locales/de_DE
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:programs_test> --gtest_filter=${decimal_comma_case})
set_property(TEST ${decimal_comma_case} PROPERTY SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")

# A test binary that runs no test fails: a filter that matches nothing, as
# a test name CMake misread would be, is no pass.
sums_test(NAME test_main_rejects_a_run_of_no_test LABELS tools REJECTS "no test matched, so none ran"
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:report_test> --gtest_filter=no_such_suite.no_such_test)
