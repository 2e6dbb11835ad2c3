# This machine's release files: the Debian package, the RPM package where
# rpmbuild is, the source archive, their checksums, all the same bytes
# whoever builds them; and the checks of the tree itself.
add_package_made(TOOL dpkg-gencontrol dpkg-deb)

include(${CMAKE_CURRENT_LIST_DIR}/../deb/deb.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../rpm/rpm.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../source/source.cmake)
set(here ${CMAKE_CURRENT_LIST_DIR})
set(fixtures ${here}/fixtures)

set(made package source_archive)
if(SUMS_RPM_FILE)
  list(APPEND made rpm_package)
endif()
add_checksum_tests("${made}")

# The release files, the same bytes whoever builds them; and the check
# failing on checkouts whose release files are not made, or differ from
# run to run, and on files dated otherwise or not world-readable.
add_reproduce_tests(FILES ${SUMS_PACKAGE_FILE} ${SUMS_SOURCE_ARCHIVE} REQUIRES package source_archive)
set(fakes ${checks}/fakes)
set(release_checkouts ${fixtures}/release-checkouts)
sums_test(NAME release_checkouts_made LABELS release SETUP release_checkouts
  COMMAND bash ${here}/make_release_checkouts.sh ${release_checkouts} ${fakes}/release)
set(release ${fakes}/release)
sums_rejects_table(LABELS release REQUIRES release_checkouts package CHECK bash ${here}/release_files_check.sh CASES
  "release_check_rejects_a_tree_that_does_not_build|could not make the release files|build,${release}/no-project,${release}/no-project-build"
  "release_check_rejects_a_build_without_release_files|a build made no release files|reproduce,${release}/makes-none,${release}/makes-none-copies,${SUMS_RELEASE_EPOCH}"
  "release_check_rejects_a_file_made_but_not_listed|the package targets made a.txt b.txt c.txt and release-files.txt lists a.txt c.txt|reproduce,${release}/unlisted,${release}/unlisted-copies,${SUMS_RELEASE_EPOCH}"
  "release_check_rejects_files_that_differ|/a.txt differ$|reproduce,${release}/differs,${release}/differs-copies,${SUMS_RELEASE_EPOCH}"
  "release_check_rejects_a_source_archive_that_differs|/b.txt differ$|reproduce,${release}/source-differs,${release}/source-differs-copies,${SUMS_RELEASE_EPOCH}")
sums_rejects_table(LABELS release REQUIRES release_checkouts package CHECK bash ${here}/release_stamps_check.sh CASES
  "release_check_rejects_an_archive_with_no_time_stamps|no time stamps in|mtimes,${SUMS_RELEASE_EPOCH},${release}/empty.tar.gz"
  "release_check_rejects_a_later_date|is later than|mtimes,--at-most,${day_before},${SUMS_PACKAGE_FILE}"
  "release_check_rejects_a_file_not_world_readable|private.tar.gz is mode 600, not 644|modes,${release}/private.tar.gz")

# Files dated the release although SOURCE_DATE_EPOCH, set, is earlier.
sums_test(NAME release_check_rejects_files_that_ignore_source_date_epoch LABELS release
  REQUIRES release_checkouts package REJECTS "is later than"
  COMMAND bash ${here}/release_files_check.sh reproduce ${release}/ignores-source-date
  ${release}/ignores-source-date-copies ${SUMS_RELEASE_EPOCH} -DRELEASE_EPOCH=${SUMS_RELEASE_EPOCH})

# The release files the same bytes when another user builds them, and under
# reprotest's variations, each as root, with every core.
sums_test(NAME release_files_as_other_user LABELS root SERIAL NEEDS root git_checkout
  TOOL setpriv musl-gcc
  COMMAND bash ${here}/release_files_as_other_user.sh)
sums_test(NAME release_files_reprotest LABELS root SERIAL NEEDS root git_checkout
  TOOL reprotest disorderfs faketime diffoscope
  COMMAND bash ${here}/release_files_reprotest.sh)

include(${tests}/readme/readme.cmake)
include(${tests}/builds/builds.cmake)
include(${tests}/lint/lint.cmake)
