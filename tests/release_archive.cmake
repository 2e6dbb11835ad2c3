# The platform's archive: exactly its files, under its one top directory,
# with programs that run as shipped and print what the built ones do, and
# pages that render; the same bytes from two copies of the tree, dated the
# release; its checksum.
# Reads: here, checks, archived_files, and release.cmake's functions.
add_package_made()

# Its programs run as shipped: a static archive's under the bare emulator,
# which finds no libraries where a user's would find none either.
set(archive_emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
if(SUMS_ARCHIVE_EMULATOR)
  set(archive_emulator ${SUMS_ARCHIVE_EMULATOR})
endif()
list(TRANSFORM archived_files PREPEND ${SUMS_ARCHIVE_TOP}/)
set(pages 1)
if(WIN32)
  set(pages 0)
endif()
set(contents bash ${here}/package_check.sh contents ${SUMS_PACKAGE_FILE} ${PROJECT_BINARY_DIR})
sums_test(NAME package_contents LABELS package REQUIRES package TOOL man man-db
  COMMAND ${contents} ${checks}/package ${pages} ${archived_files} -- ${archive_emulator})
# The same archive, checked against a list that lacks one of its files, and
# against one with a file more than it holds.
set(all_but_licence ${archived_files})
list(REMOVE_ITEM all_but_licence ${SUMS_ARCHIVE_TOP}/LICENSE)
sums_test(NAME package_check_rejects_a_stray_file LABELS package REQUIRES package
  REJECTS "holds ${SUMS_ARCHIVE_TOP}/LICENSE, which is not"
  COMMAND ${contents} ${checks}/package-stray ${pages} ${all_but_licence} -- ${CMAKE_CROSSCOMPILING_EMULATOR})
sums_test(NAME package_check_rejects_missing_files LABELS package REQUIRES package
  REJECTS "missing ${SUMS_ARCHIVE_TOP}/CHANGES"
  COMMAND ${contents} ${checks}/package-missing ${pages} ${archived_files} ${SUMS_ARCHIVE_TOP}/CHANGES
  -- ${CMAKE_CROSSCOMPILING_EMULATOR})

add_reproduce_tests(FILES ${SUMS_PACKAGE_FILE} REQUIRES package)
add_checksum_tests(package)
