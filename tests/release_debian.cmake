# A Debian package for another architecture: lintian-clean, depending on
# that architecture's libc6 alone, with programs that run, unpacked, under
# the emulator; the same bytes from two copies of the tree; and without the
# unpacked libc6, a package target that says how to fetch it.
# Reads: here, checks, packaged_files, platform_arguments, and release.cmake's functions.
add_package_made()

sums_test(NAME package_lintian LABELS package slow REQUIRES package TOOL lintian lintian
  COMMAND bash ${here}/package_check.sh lintian ${SUMS_PACKAGE_FILE} ${CMAKE_CXX_COMPILER_ID})
sums_test(NAME package_installed_size LABELS package slow REQUIRES package TOOL dpkg-deb dpkg
  COMMAND bash ${here}/package_check.sh installed-size ${SUMS_PACKAGE_FILE})
sums_test(NAME package_depends LABELS package slow REQUIRES package
  COMMAND bash ${here}/package_check.sh depends ${SUMS_PACKAGE_FILE})
sums_test(NAME package_contents LABELS package slow REQUIRES package TOOL man man-db
  COMMAND bash ${here}/package_check.sh contents ${SUMS_PACKAGE_FILE} ${PROJECT_BINARY_DIR} ${checks}/package 1
  ${packaged_files} -- ${CMAKE_CROSSCOMPILING_EMULATOR})
sums_test(NAME package_refused_without_libc6 LABELS package slow SERIAL
  COMMAND bash ${here}/package_check.sh refused ${PROJECT_SOURCE_DIR} ${checks}/refused "not unpacked in ${checks}/no-libc6"
  ${platform_arguments} -DSUMS_DEBIAN_LIBC6_DIR=${checks}/no-libc6)

add_reproduce_tests()
add_checksum_tests(package)
