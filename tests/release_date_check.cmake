# Checks the release date's conversions on days that catch the usual slips:
# the epoch itself, leap days, a century that is no leap year, year ends.
#   cmake -P release_date_check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/release_date.cmake)

set(cases
  "1970-01-01|0|Thu, 01 Jan 1970 00:00:00 +0000"
  "1999-12-31|946598400|Fri, 31 Dec 1999 00:00:00 +0000"
  "2000-02-29|951782400|Tue, 29 Feb 2000 00:00:00 +0000"
  "2024-03-01|1709251200|Fri, 01 Mar 2024 00:00:00 +0000"
  "2026-12-30|1798588800|Wed, 30 Dec 2026 00:00:00 +0000"
  "2100-03-01|4107542400|Mon, 01 Mar 2100 00:00:00 +0000")
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 date)
  list(GET fields 1 expected_epoch)
  list(GET fields 2 expected_changelog_date)
  sums_release_times(${date} epoch changelog_date)
  if(NOT epoch STREQUAL expected_epoch OR NOT changelog_date STREQUAL expected_changelog_date)
    message(SEND_ERROR "${date}: got ${epoch} and \"${changelog_date}\", "
      "want ${expected_epoch} and \"${expected_changelog_date}\"")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures EQUAL 0)
  list(LENGTH cases count)
  message(STATUS "all ${count} dates convert as they should")
endif()
