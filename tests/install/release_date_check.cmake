# Checks the release date's conversions on days that catch the usual slips
# (the epoch itself, leap days, a century that is no leap year, year ends),
# and on days that between them name every month and every weekday, which
# it makes sure of too. The expectations come from another calendar (GNU
# date's).
#   cmake [-DCASES="DATE|EPOCH|CHANGELOG_DATE;..."] -P release_date_check.cmake
# CASES replaces the table, for the check's own tests.
include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/release_date.cmake)

if(NOT DEFINED CASES)
  set(CASES
    "1970-01-01|0|Thu, 01 Jan 1970 00:00:00 +0000"
    "1999-12-31|946598400|Fri, 31 Dec 1999 00:00:00 +0000"
    "2000-02-29|951782400|Tue, 29 Feb 2000 00:00:00 +0000"
    "2024-03-01|1709251200|Fri, 01 Mar 2024 00:00:00 +0000"
    "2026-12-30|1798588800|Wed, 30 Dec 2026 00:00:00 +0000"
    "2100-03-01|4107542400|Mon, 01 Mar 2100 00:00:00 +0000"
    "2025-04-06|1743897600|Sun, 06 Apr 2025 00:00:00 +0000"
    "2025-05-12|1747008000|Mon, 12 May 2025 00:00:00 +0000"
    "2025-06-17|1750118400|Tue, 17 Jun 2025 00:00:00 +0000"
    "2025-07-23|1753228800|Wed, 23 Jul 2025 00:00:00 +0000"
    "2025-08-29|1756425600|Fri, 29 Aug 2025 00:00:00 +0000"
    "2025-09-20|1758326400|Sat, 20 Sep 2025 00:00:00 +0000"
    "2025-10-01|1759276800|Wed, 01 Oct 2025 00:00:00 +0000"
    "2025-11-15|1763164800|Sat, 15 Nov 2025 00:00:00 +0000"
    "2026-01-31|1769817600|Sat, 31 Jan 2026 00:00:00 +0000")
endif()
set(failures 0)
set(expected_dates "")
foreach(case IN LISTS CASES)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 date)
  list(GET fields 1 expected_epoch)
  list(GET fields 2 expected_changelog_date)
  string(APPEND expected_dates "${expected_changelog_date}\n")
  sums_release_times(${date} epoch changelog_date)
  if(NOT epoch STREQUAL expected_epoch OR NOT changelog_date STREQUAL expected_changelog_date)
    message(SEND_ERROR "${date}: got ${epoch} and \"${changelog_date}\", "
      "want ${expected_epoch} and \"${expected_changelog_date}\"")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
foreach(name Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec Sun Mon Tue Wed Thu Fri Sat)
  if(NOT expected_dates MATCHES "(^|\n)${name}, | ${name} ")
    message(SEND_ERROR "no case names ${name}, so a slip in its name would pass")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures EQUAL 0)
  list(LENGTH CASES count)
  message(STATUS "all ${count} dates convert as they should, every month and weekday named")
endif()
