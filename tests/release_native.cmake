# This machine's release files: the Debian package, the RPM package where
# rpmbuild is, the source archive, their checksums, all the same bytes
# whoever builds them; and the checks of the tree itself.
add_package_made(TOOL dpkg-gencontrol dpkg-dev dpkg-deb dpkg)

# The Debian package.
set(lintian bash ${here}/deb_check.sh lintian)
set(contents bash ${here}/package_contents_check.sh)
add_deb_checks()
add_contents_checks(FILES ${packaged_files} PAGES 1 LEAVE_OUT usr/share/doc/sums/changelog.gz)

# A package made by hand with none of the care, which the checks must reject.
set(careless ${checks}/careless.deb)
sums_test(NAME package_careless_made LABELS package SETUP careless_package
  TOOL dpkg-deb dpkg COMMAND bash ${here}/make_bad_inputs.sh deb ${fixtures}/careless-package ${careless} as-is)
sums_test(NAME package_check_rejects_lintian_tags LABELS package REQUIRES careless_package TOOL lintian lintian
  REJECTS "E: sums-careless: no-copyright-file" COMMAND ${lintian} ${careless} ${CMAKE_CXX_COMPILER_ID})
sums_test(NAME package_check_rejects_other_depends LABELS package REQUIRES careless_package
  REJECTS "should depend on libc6" COMMAND bash ${here}/deb_check.sh depends ${careless})
sums_test(NAME package_check_rejects_a_deb_missing_files LABELS package REQUIRES careless_package
  REJECTS "missing usr/bin/sumcensus"
  COMMAND ${contents} ${careless} ${PROJECT_BINARY_DIR} ${checks}/careless-unpacked 1 ${packaged_files})
sums_test(NAME package_check_rejects_a_file_of_another_kind LABELS package REJECTS "not a .deb, .tar.gz or .zip"
  COMMAND ${contents} ${fixtures}/not-a-program.txt ${PROJECT_BINARY_DIR} ${checks}/other-kind 1 ${packaged_files})

# The real package with one fault each: lintian's warning and informational
# tags, a dependency too many, a program that is not fortified.
set(make_bad_deb bash ${here}/make_bad_inputs.sh deb ${SUMS_PACKAGE_FILE})
foreach(kind priority-extra sentence-synopsis depends-more example-maintainer installed-size-off undated-members)
  sums_test(NAME package_${kind}_made LABELS package SETUP altered_packages REQUIRES package
    COMMAND ${make_bad_deb} ${checks}/${kind}.deb ${kind})
endforeach()
sums_test(NAME package_altered_made LABELS package SETUP altered_packages REQUIRES package
  COMMAND ${make_bad_deb} ${checks}/unfortified.deb unfortified $<TARGET_FILE:unfortified_probe>)
set(altered LABELS package REQUIRES altered_packages TOOL lintian lintian CHECK ${lintian}
  AFTER ${CMAKE_CXX_COMPILER_ID})
sums_rejects_table(${altered} CASES
  "package_check_rejects_priority_extra|W: sums: priority-extra-is-replaced|${checks}/priority-extra.deb"
  "package_check_rejects_sentence_synopsis|I: sums: synopsis-is-a-sentence|${checks}/sentence-synopsis.deb")
sums_rejects_table(${altered} NEEDS unfortified_tag CASES
  "package_check_rejects_unfortified|hardening-no-fortify-functions|${checks}/unfortified.deb")
sums_test(NAME package_check_rejects_another_installed_size LABELS package REQUIRES altered_packages
  TOOL dpkg-deb dpkg REJECTS "Installed-Size is 68, and dpkg's rule gives [0-9]+ for its files"
  COMMAND bash ${here}/deb_check.sh installed-size ${checks}/installed-size-off.deb)
# Its ar members are dated the release too.
sums_test(NAME release_check_rejects_undated_package_members LABELS package REQUIRES altered_packages
  TOOL dpkg-deb dpkg REJECTS "are not all"
  COMMAND bash ${here}/release_stamps_check.sh mtimes ${SUMS_RELEASE_EPOCH} ${checks}/undated-members.deb)
sums_test(NAME package_check_rejects_a_made_up_address LABELS package REQUIRES altered_packages TOOL dpkg-deb dpkg
  REJECTS "gives addresses other than its maintainer's, .*: maintainers@sums.example"
  COMMAND bash ${here}/addresses_check.sh ${SUMS_MAINTAINER} ${checks}/example-maintainer.deb)
sums_test(NAME package_rpm_gives_the_maintainers_address_alone LABELS package REQUIRES rpm_package NEEDS rpmbuild TOOL rpm rpm
  COMMAND bash ${here}/addresses_check.sh ${SUMS_MAINTAINER} ${SUMS_RPM_FILE})
sums_test(NAME package_check_rejects_a_library_too_many LABELS package REQUIRES altered_packages
  REJECTS "should depend on libc6" COMMAND bash ${here}/deb_check.sh depends ${checks}/depends-more.deb)
# The cross build's check of the package target's refusal, in a build that makes one.
sums_test(NAME package_check_rejects_a_package_made LABELS package SERIAL REJECTS "the build made a package"
  COMMAND bash ${here}/package_refused_check.sh ${PROJECT_SOURCE_DIR} ${checks}/makes-package "no package from this build"
  ${platform_arguments})

# The RPM package: rpmlint with the project's configuration finds nothing,
# and installed into a scratch root it holds the Debian package's files and
# the licence, works, and goes again. Against rpmlint's own configuration,
# which expects a signature, and on a file that is no package, it fails.
set(rpm_check bash ${here}/rpm_check.sh)
# Its licences lie apart from its documentation, as RPM distributions keep them.
set(licences usr/share/licenses/sums/LICENSE usr/share/licenses/sums/copyright)
set(rpm_files ${packaged_files})
list(REMOVE_ITEM rpm_files usr/share/doc/sums/copyright)
set(rpm_root_files $<TARGET_FILE_DIR:sumsample> ${rpm_files} ${licences})
sums_test(NAME package_rpm_made LABELS package SETUP rpm_package SERIAL WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  NEEDS rpmbuild COMMAND ${SUMS_RPM_COMMAND})
sums_test(NAME package_rpm_lint LABELS package REQUIRES rpm_package NEEDS rpmbuild TOOL rpmlint rpmlint
  COMMAND ${rpm_check} lint ${SUMS_RPM_FILE} ${PROJECT_SOURCE_DIR}/packaging/rpmlint.toml)
sums_test(NAME package_rpm_installs LABELS package REQUIRES rpm_package NEEDS rpmbuild TOOL rpm rpm
  COMMAND ${rpm_check} installs ${SUMS_RPM_FILE} ${checks}/rpm-root ${rpm_root_files})
sums_test(NAME package_rpm_check_rejects_lint_findings LABELS package REQUIRES rpm_package NEEDS rpmbuild
  TOOL rpmlint rpmlint REJECTS "E: no-signature" COMMAND ${rpm_check} lint ${SUMS_RPM_FILE} /dev/null)
# A warning alone fails it too, whatever rpmlint's status.
sums_test(NAME package_rpm_check_rejects_a_warning_alone LABELS package REQUIRES rpm_package NEEDS rpmbuild
  TOOL rpmlint rpmlint REJECTS "rpmlint has something to say"
  COMMAND ${rpm_check} lint ${SUMS_RPM_FILE} ${fixtures}/rpmlint-warns.toml)
# Its changelog is the project's, from the same entries as the Debian
# package's; its licence files are marked so, as rpm's --excludedocs keeps
# them. A changelog of other words, and a file marked otherwise, fail.
sums_test(NAME package_rpm_changelog LABELS package REQUIRES rpm_package NEEDS rpmbuild TOOL rpm rpm
  COMMAND bash ${here}/rpm_changelog_check.sh ${SUMS_RPM_FILE} ${PROJECT_BINARY_DIR}/changelog)
sums_test(NAME package_rpm_check_rejects_another_changelog LABELS package REQUIRES rpm_package NEEDS rpmbuild
  TOOL rpm rpm REJECTS "the changelog of .* is not .*other-changelog's"
  COMMAND bash ${here}/rpm_changelog_check.sh ${SUMS_RPM_FILE} ${fixtures}/other-changelog)
sums_test(NAME package_rpm_licences LABELS package REQUIRES rpm_package NEEDS rpmbuild TOOL rpm rpm
  COMMAND ${rpm_check} licences ${SUMS_RPM_FILE} ${licences})
sums_test(NAME package_rpm_check_rejects_a_licence_not_marked LABELS package REQUIRES rpm_package NEEDS rpmbuild
  TOOL rpm rpm REJECTS "where it should mark .*changelog.gz"
  COMMAND ${rpm_check} licences ${SUMS_RPM_FILE} ${licences} usr/share/doc/sums/changelog.gz)
sums_test(NAME package_rpm_check_rejects_a_file_that_is_no_package LABELS package NEEDS rpmbuild TOOL rpm rpm
  REJECTS "could not install"
  COMMAND ${rpm_check} installs ${fixtures}/not-a-program.txt ${checks}/not-rpm-root ${rpm_root_files})

# The source archive, made by the command of its target: exactly the files
# git tracks, under its one top directory, and a tree whose README works.
set(top ${SUMS_SOURCE_ARCHIVE_PREFIX})
set(source_check bash ${here}/source_archive_check.sh)
sums_test(NAME source_archive_made LABELS source SETUP source_archive SERIAL NEEDS git_checkout COMMAND ${SUMS_SOURCE_ARCHIVE_COMMAND})
sums_test(NAME source_archive_lists_git_files LABELS source NEEDS git_checkout REQUIRES source_archive
  COMMAND ${source_check} lists ${SUMS_SOURCE_ARCHIVE} ${top} ${PROJECT_SOURCE_DIR})
sums_test(NAME source_archive_builds LABELS source NEEDS git_checkout REQUIRES source_archive SERIAL
  COMMAND ${source_check} builds ${SUMS_SOURCE_ARCHIVE} ${checks}/source)
# Copies of the archive with one fault each, for the checks to reject.
set(make_bad_archive bash ${here}/make_bad_inputs.sh source-archive ${SUMS_SOURCE_ARCHIVE})
set(stray_made LABELS source NEEDS git_checkout SETUP stray_archive REQUIRES source_archive)
sums_test(NAME source_archive_with_stray_file_made ${stray_made}
  COMMAND ${make_bad_archive} ${checks}/stray.tar.gz ${top}/stray.txt "left behind")
sums_test(NAME source_archive_with_file_outside_made ${stray_made}
  COMMAND ${make_bad_archive} ${checks}/outside.tar.gz stray.txt "left outside")
sums_test(NAME source_archive_without_refusal_made ${stray_made}
  COMMAND ${make_bad_archive} ${checks}/no-refusal.tar.gz ${top}/packaging/make_source_archive.sh "exit 0")
sums_test(NAME source_archive_failing_otherwise_made ${stray_made}
  COMMAND ${make_bad_archive} ${checks}/other-failure.tar.gz ${top}/packaging/make_source_archive.sh "exit 1")
sums_rejects_table(LABELS source NEEDS git_checkout REQUIRES stray_archive CHECK ${source_check} lists AFTER ${top} ${PROJECT_SOURCE_DIR} CASES
  "source_check_rejects_a_stray_file|holds other files than git tracks|${checks}/stray.tar.gz"
  "source_check_rejects_an_entry_outside_its_directory|has entries outside ${top}/|${checks}/outside.tar.gz")
sums_rejects_table(LABELS source NEEDS git_checkout REQUIRES stray_archive CHECK ${source_check} builds CASES
  "source_check_rejects_an_archive_made_outside_git|package_source made an archive outside a git checkout|${checks}/no-refusal.tar.gz,${checks}/no-refusal-unpacked"
  "source_check_rejects_another_failure|package_source failed for another reason|${checks}/other-failure.tar.gz,${checks}/other-failure-unpacked")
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
  TOOL setpriv util-linux musl-gcc musl-tools
  COMMAND bash ${here}/release_files_as_other_user.sh)
sums_test(NAME release_files_reprotest LABELS root SERIAL NEEDS root git_checkout
  TOOL reprotest reprotest disorderfs disorderfs faketime faketime diffoscope diffoscope-minimal
  COMMAND bash ${here}/release_files_reprotest.sh)

include(readme.cmake)
include(builds.cmake)
include(lint.cmake)
