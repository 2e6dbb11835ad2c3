# A Debian package for another architecture: lintian-clean, depending on
# that architecture's libc6 alone, with programs that run, unpacked, under
# the emulator; the same bytes from two copies of the tree; and without the
# unpacked libc6, a package target that says how to fetch it.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(fixtures ${here}/fixtures)
add_package_made(TOOL dpkg-gencontrol dpkg-deb)

add_deb_checks()
add_contents_checks(FILES ${packaged_files} PAGES 1 RUNNER ${CMAKE_CROSSCOMPILING_EMULATOR}
  LEAVE_OUT usr/share/doc/sums/changelog.gz)
sums_test(NAME package_refused_without_libc6 LABELS package SERIAL
  COMMAND bash ${tests}/release/package_refused_check.sh ${PROJECT_SOURCE_DIR} ${checks}/refused "not unpacked in ${checks}/no-libc6"
  ${platform_arguments} -DSUMS_DEBIAN_LIBC6_DIR=${checks}/no-libc6)

# The libc6 the dependency comes from is the target's, as unpacked for this
# build and as the fetch unpacks it anew (where apt knows the target's
# packages, which adding its architecture to dpkg, as root, gives).
set(libc6_check sh ${here}/libc6_check.sh)
sums_test(NAME package_libc6_is_the_targets LABELS package
  COMMAND ${libc6_check} ${SUMS_DEBIAN_LIBC6_DIR} ${SUMS_DEBIAN_ARCHITECTURE})
sums_test(NAME package_libc6_fetched_for_the_target LABELS package TOOL apt-get
  COMMAND bash ${here}/libc6_fetch_check.sh ${PROJECT_SOURCE_DIR}/packaging/fetch_debian_libc6.sh
  ${SUMS_DEBIAN_ARCHITECTURE} ${checks}/libc6-fetched)
sums_rejects_table(LABELS package CHECK ${libc6_check} CASES
  "libc6_check_rejects_another_architecture|holds libc6 for amd64, not ${SUMS_DEBIAN_ARCHITECTURE}|${fixtures}/libc6-amd64,${SUMS_DEBIAN_ARCHITECTURE}"
  "libc6_check_rejects_a_directory_without_libc6|holds no unpacked libc6|${checks}/no-libc6,${SUMS_DEBIAN_ARCHITECTURE}")

add_reproduce_tests()
add_checksum_tests(package)
