# This machine's RPM package, where rpmbuild is.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(fixtures ${here}/fixtures)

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
sums_test(NAME package_rpm_lint LABELS package REQUIRES rpm_package NEEDS rpmbuild TOOL rpmlint
  COMMAND ${rpm_check} lint ${SUMS_RPM_FILE} ${PROJECT_SOURCE_DIR}/packaging/rpmlint.toml)
sums_test(NAME package_rpm_installs LABELS package REQUIRES rpm_package NEEDS rpmbuild TOOL rpm
  COMMAND ${rpm_check} installs ${SUMS_RPM_FILE} ${checks}/rpm-root ${rpm_root_files})
sums_test(NAME package_rpm_check_rejects_lint_findings LABELS package REQUIRES rpm_package NEEDS rpmbuild
  TOOL rpmlint REJECTS "E: no-signature" COMMAND ${rpm_check} lint ${SUMS_RPM_FILE} /dev/null)
# A warning alone fails it too, whatever rpmlint's status.
sums_test(NAME package_rpm_check_rejects_a_warning_alone LABELS package REQUIRES rpm_package NEEDS rpmbuild
  TOOL rpmlint REJECTS "rpmlint has something to say"
  COMMAND ${rpm_check} lint ${SUMS_RPM_FILE} ${fixtures}/rpmlint-warns.toml)
# Its changelog is the project's, from the same entries as the Debian
# package's; its licence files are marked so, as rpm's --excludedocs keeps
# them. A changelog of other words, and a file marked otherwise, fail.
sums_test(NAME package_rpm_changelog LABELS package REQUIRES rpm_package NEEDS rpmbuild TOOL rpm
  COMMAND bash ${here}/rpm_changelog_check.sh ${SUMS_RPM_FILE} ${PROJECT_BINARY_DIR}/changelog)
sums_test(NAME package_rpm_check_rejects_another_changelog LABELS package REQUIRES rpm_package NEEDS rpmbuild
  TOOL rpm REJECTS "the changelog of .* is not .*other-changelog's"
  COMMAND bash ${here}/rpm_changelog_check.sh ${SUMS_RPM_FILE} ${fixtures}/other-changelog)
sums_test(NAME package_rpm_licences LABELS package REQUIRES rpm_package NEEDS rpmbuild TOOL rpm
  COMMAND ${rpm_check} licences ${SUMS_RPM_FILE} ${licences})
sums_test(NAME package_rpm_check_rejects_a_licence_not_marked LABELS package REQUIRES rpm_package NEEDS rpmbuild
  TOOL rpm REJECTS "where it should mark .*changelog.gz"
  COMMAND ${rpm_check} licences ${SUMS_RPM_FILE} ${licences} usr/share/doc/sums/changelog.gz)
sums_test(NAME package_rpm_check_rejects_a_file_that_is_no_package LABELS package NEEDS rpmbuild TOOL rpm
  REJECTS "could not install"
  COMMAND ${rpm_check} installs ${harness}/not-a-program.txt ${checks}/not-rpm-root ${rpm_root_files})
sums_test(NAME package_rpm_gives_the_maintainers_address_alone LABELS package REQUIRES rpm_package NEEDS rpmbuild TOOL rpm
  COMMAND bash ${tests}/release/addresses_check.sh ${SUMS_MAINTAINER} ${SUMS_RPM_FILE})
