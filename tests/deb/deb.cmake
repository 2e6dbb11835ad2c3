# This machine's Debian package: lintian-clean, depending on libc6 alone,
# exactly the files a user gets, with no address but the maintainer's; and
# each of its checks shown failing on a package with one fault.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(fixtures ${here}/fixtures)
set(lintian bash ${here}/deb_check.sh lintian)
set(contents bash ${tests}/release/package_contents_check.sh)
add_deb_checks()
add_contents_checks(FILES ${packaged_files} PAGES 1 LEAVE_OUT usr/share/doc/sums/changelog.gz)

# A package made by hand with none of the care, which the checks must reject.
set(careless ${checks}/careless.deb)
sums_test(NAME package_careless_made LABELS package SETUP careless_package
  TOOL dpkg-deb COMMAND bash ${here}/make_bad_deb.sh --as-is ${fixtures}/careless-package ${careless})
sums_test(NAME package_check_rejects_lintian_tags LABELS package REQUIRES careless_package TOOL lintian
  REJECTS "E: sums-careless: no-copyright-file" COMMAND ${lintian} ${careless} ${CMAKE_CXX_COMPILER_ID})
sums_test(NAME package_check_rejects_other_depends LABELS package REQUIRES careless_package
  REJECTS "should depend on libc6" COMMAND bash ${here}/deb_check.sh depends ${careless})
sums_test(NAME package_check_rejects_a_deb_missing_files LABELS package REQUIRES careless_package
  REJECTS "missing usr/bin/sumcensus"
  COMMAND ${contents} ${careless} ${PROJECT_BINARY_DIR} ${checks}/careless-unpacked 1 ${packaged_files})
sums_test(NAME package_check_rejects_a_file_of_another_kind LABELS package REJECTS "not a .deb, .tar.gz or .zip"
  COMMAND ${contents} ${harness}/not-a-program.txt ${PROJECT_BINARY_DIR} ${checks}/other-kind 1 ${packaged_files})

# The real package with one fault each: lintian's warning and informational
# tags, a dependency too many, a program that is not fortified.
set(altered_debs ${checks}/altered)
sums_test(NAME package_altered_made LABELS package SETUP altered_packages REQUIRES package TOOL dpkg-deb
  COMMAND bash ${here}/make_bad_deb.sh ${SUMS_PACKAGE_FILE} ${altered_debs} $<TARGET_FILE:unfortified_probe>)
set(altered LABELS package REQUIRES altered_packages TOOL lintian CHECK ${lintian}
  AFTER ${CMAKE_CXX_COMPILER_ID})
sums_rejects_table(${altered} CASES
  "package_check_rejects_priority_extra|W: sums: priority-extra-is-replaced|${altered_debs}/priority-extra.deb"
  "package_check_rejects_sentence_synopsis|I: sums: synopsis-is-a-sentence|${altered_debs}/sentence-synopsis.deb")
sums_rejects_table(${altered} NEEDS unfortified_tag CASES
  "package_check_rejects_unfortified|hardening-no-fortify-functions|${altered_debs}/unfortified.deb")
sums_test(NAME package_check_rejects_another_installed_size LABELS package REQUIRES altered_packages
  TOOL dpkg-deb REJECTS "Installed-Size is 68, and dpkg's rule gives [0-9]+ for its files"
  COMMAND bash ${here}/deb_check.sh installed-size ${altered_debs}/installed-size-off.deb)
# Its ar members are dated the release too.
sums_test(NAME release_check_rejects_undated_package_members LABELS package REQUIRES altered_packages
  TOOL dpkg-deb REJECTS "are not all"
  COMMAND bash ${tests}/release/release_stamps_check.sh mtimes ${SUMS_RELEASE_EPOCH} ${altered_debs}/undated-members.deb)
sums_test(NAME package_check_rejects_a_made_up_address LABELS package REQUIRES altered_packages TOOL dpkg-deb
  REJECTS "gives addresses other than its maintainer's, .*: maintainers@sums.example"
  COMMAND bash ${tests}/release/addresses_check.sh ${SUMS_MAINTAINER} ${altered_debs}/example-maintainer.deb)
sums_test(NAME package_check_rejects_a_library_too_many LABELS package REQUIRES altered_packages
  REJECTS "should depend on libc6" COMMAND bash ${here}/deb_check.sh depends ${altered_debs}/depends-more.deb)
# The cross build's check of the package target's refusal, in a build that makes one.
sums_test(NAME package_check_rejects_a_package_made LABELS package SERIAL REJECTS "the build made a package"
  COMMAND bash ${tests}/release/package_refused_check.sh ${PROJECT_SOURCE_DIR} ${checks}/makes-package "no package from this build"
  ${platform_arguments})

