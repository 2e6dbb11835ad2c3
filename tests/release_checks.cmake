# The checks that make the release files or build copies of the tree, as it
# stands: uncommitted changes included. They are slow, so a build has them
# only with SUMS_RELEASE_CHECKS on. Those that build use every core and run
# alone.
set(checks ${scratch}/release-checks)

function(add_building_test name label)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS ${label} RUN_SERIAL TRUE)
endfunction()

# The builds that these checks configure, of copies of the tree or of the
# tree itself elsewhere, are for the same platform: no check configures or
# builds in this build directory, whose cache and programs stay as they are.
set(platform_arguments "")
if(CMAKE_TOOLCHAIN_FILE)
  file(RELATIVE_PATH toolchain ${PROJECT_SOURCE_DIR} ${CMAKE_TOOLCHAIN_FILE})
  set(platform_arguments -DCMAKE_TOOLCHAIN_FILE=${toolchain})
endif()

# The checksum list needs a release file to list. Gathering builds' release
# files into one place takes a file that two builds made once, and fails on
# one that they made with other bytes.
add_rejects_test(checksums_rejects_a_build_without_release_files release "holds none of the release files"
  sh ${PROJECT_SOURCE_DIR}/packaging/make_checksums.sh ${checks} no-such-package.deb)
foreach(build one same other)
  set(bytes "a release file\n")
  if(build STREQUAL "other")
    set(bytes "another release file\n")
  endif()
  file(WRITE ${checks}/gather/${build}/sums-0.tar.gz "${bytes}")
  file(WRITE ${checks}/gather/${build}/release-files.txt "${checks}/gather/${build}/sums-0.tar.gz\n")
endforeach()
add_test(NAME gather_takes_a_file_two_builds_made_alike COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/gather_release_files.sh
  ${checks}/gathered ${checks}/gather/one ${checks}/gather/same)
set_tests_properties(gather_takes_a_file_two_builds_made_alike PROPERTIES LABELS release)
add_rejects_test(gather_rejects_a_file_two_builds_made_otherwise release "two builds made sums-0.tar.gz, with other bytes"
  sh ${PROJECT_SOURCE_DIR}/packaging/gather_release_files.sh ${checks}/gathered-other ${checks}/gather/one
  ${checks}/gather/other)

# The refusal check fails on a package target that fails for another reason
# and on one that leaves a package behind, in builds made for that.
file(WRITE ${checks}/fails-otherwise/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(fails_otherwise NONE)
add_custom_target(package COMMAND \${CMAKE_COMMAND} -E false)
")
file(WRITE ${checks}/leaves-package/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(leaves_package NONE)
add_custom_target(package COMMAND \${CMAKE_COMMAND} -E touch left.deb
  COMMAND \${CMAKE_COMMAND} -E echo \"package: no package from this build: a fake\" COMMAND \${CMAKE_COMMAND} -E false)
")
foreach(case "another_failure|fails-otherwise|failed for another reason"
    "a_package_left|leaves-package|the build left a package"
    "a_tree_that_does_not_configure|no-such-tree|could not configure")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 project)
  list(GET fields 2 pattern)
  add_rejects_test(package_check_rejects_${name} package "${pattern}"
    bash ${here}/package_check.sh refused ${checks}/${project} ${checks}/${project}-build "no package from this build")
endforeach()

if(SUMS_RELEASE_KIND STREQUAL "none")
  # This build makes no release file: its package target says why.
  add_building_test(package_refused_in_cross_build package
    bash ${here}/package_check.sh refused ${PROJECT_SOURCE_DIR} ${checks}/refused "${SUMS_PACKAGE_REFUSAL}"
    ${platform_arguments})
  return()
endif()

# The release file, made by the command of its target.
add_building_test(package_made package ${SUMS_PACKAGE_COMMAND})
set_tests_properties(package_made PROPERTIES FIXTURES_SETUP package WORKING_DIRECTORY ${PROJECT_BINARY_DIR})

# SHA256SUMS over the release files that the fixtures `made` made, checked
# where they are downloaded, and failing there on a tampered file.
function(add_checksum_tests made)
  add_test(NAME checksums_made COMMAND ${SUMS_CHECKSUMS_COMMAND})
  set_tests_properties(checksums_made PROPERTIES LABELS release FIXTURES_SETUP checksums FIXTURES_REQUIRED "${made}")
  add_test(NAME checksums_check_where_downloaded
    COMMAND bash ${here}/checksums_check.sh ${PROJECT_BINARY_DIR} ${checks}/download)
  add_rejects_test(checksums_check_rejects_a_tampered_file release "FAILED"
    bash ${here}/checksums_check.sh ${PROJECT_BINARY_DIR} ${checks}/download-tampered tampered)
  set_tests_properties(checksums_check_where_downloaded checksums_check_rejects_a_tampered_file
    PROPERTIES LABELS release FIXTURES_REQUIRED checksums)
endfunction()

if(SUMS_RELEASE_KIND STREQUAL "archive")
  # The platform's archive: exactly its files, under its one top directory,
  # with programs that run as shipped (under the emulator, if any) and print
  # what the built ones do, and pages that render; the same bytes from two
  # copies of the tree, dated the release.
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
  add_tool_test(package_contents package man man-db
    bash ${here}/package_check.sh contents ${SUMS_PACKAGE_FILE} ${PROJECT_BINARY_DIR} ${checks}/package ${pages}
    ${archived_files} -- ${archive_emulator})
  # The same archive, checked against a list that lacks one of its files.
  set(all_but_licence ${archived_files})
  list(REMOVE_ITEM all_but_licence ${SUMS_ARCHIVE_TOP}/LICENSE)
  add_rejects_test(package_check_rejects_a_stray_file package "holds ${SUMS_ARCHIVE_TOP}/LICENSE, which is not"
    bash ${here}/package_check.sh contents ${SUMS_PACKAGE_FILE} ${PROJECT_BINARY_DIR} ${checks}/package-stray
    ${pages} ${all_but_licence} -- ${CMAKE_CROSSCOMPILING_EMULATOR})
  # And against a list with one file more than it holds.
  add_rejects_test(package_check_rejects_missing_files package "missing ${SUMS_ARCHIVE_TOP}/CHANGES"
    bash ${here}/package_check.sh contents ${SUMS_PACKAGE_FILE} ${PROJECT_BINARY_DIR} ${checks}/package-missing
    ${pages} ${archived_files} ${SUMS_ARCHIVE_TOP}/CHANGES -- ${CMAKE_CROSSCOMPILING_EMULATOR})
  set_tests_properties(package_contents package_check_rejects_a_stray_file package_check_rejects_missing_files
    PROPERTIES LABELS package FIXTURES_REQUIRED package)
  add_building_test(release_files_reproduce release
    bash ${here}/release_files_check.sh reproduce ${PROJECT_SOURCE_DIR} ${checks}/release ${SUMS_RELEASE_EPOCH}
    ${platform_arguments})
  math(EXPR day_before "${SUMS_RELEASE_EPOCH} - 86400")
  add_rejects_test(release_check_rejects_other_dates release "are not all ${day_before}"
    bash ${here}/release_files_check.sh mtimes ${day_before} ${SUMS_PACKAGE_FILE})
  set_tests_properties(release_check_rejects_other_dates PROPERTIES FIXTURES_REQUIRED package)
  add_checksum_tests(package)
  return()
endif()

if(CMAKE_CROSSCOMPILING)
  # A Debian package for another architecture: lintian-clean, depending on
  # that architecture's libc6 alone, with programs that run, unpacked, under
  # the emulator; the same bytes from two copies of the tree; and without
  # the unpacked libc6, a package target that says how to fetch it. The
  # rest describe the machine that builds.
  add_tool_test(package_lintian package lintian lintian
    bash ${here}/package_check.sh lintian ${SUMS_PACKAGE_FILE} ${CMAKE_CXX_COMPILER_ID})
  add_test(NAME package_depends COMMAND bash ${here}/package_check.sh depends ${SUMS_PACKAGE_FILE})
  add_tool_test(package_contents package man man-db
    bash ${here}/package_check.sh contents ${SUMS_PACKAGE_FILE} ${PROJECT_BINARY_DIR} ${checks}/package 1
    ${packaged_files} -- ${CMAKE_CROSSCOMPILING_EMULATOR})
  set_tests_properties(package_lintian package_depends package_contents PROPERTIES LABELS package
    FIXTURES_REQUIRED package)
  add_building_test(package_refused_without_libc6 package
    bash ${here}/package_check.sh refused ${PROJECT_SOURCE_DIR} ${checks}/refused "not unpacked in ${checks}/no-libc6"
    ${platform_arguments} -DSUMS_DEBIAN_LIBC6_DIR=${checks}/no-libc6)
  add_building_test(release_files_reproduce release
    bash ${here}/release_files_check.sh reproduce ${PROJECT_SOURCE_DIR} ${checks}/release ${SUMS_RELEASE_EPOCH}
    ${platform_arguments})
  add_checksum_tests(package)
  return()
endif()

# README: both blocks as they stand, and the output it shows.
if(c_library STREQUAL "glibc")
  file(WRITE ${checks}/reports/sumsample.txt "${SUMS_REPORT_sumsample_glibc}")
  file(WRITE ${checks}/reports/sumcensus.txt "${SUMS_REPORT_sumcensus}")
  add_building_test(readme_blocks readme bash ${here}/readme_check.sh blocks ${PROJECT_SOURCE_DIR} ${checks}/readme)
  add_building_test(readme_without_googletest readme
    bash ${here}/readme_check.sh without-googletest ${PROJECT_SOURCE_DIR} ${checks}/no-googletest
    ${checks}/reports/sumsample.txt ${checks}/reports/sumcensus.txt)
else()
  foreach(check readme_blocks readme_without_googletest)
    add_skipped_test(${check} readme "the README shows the GNU C library's figures, and this build's C library is another")
  endforeach()
endif()
file(WRITE ${checks}/other-output.txt "${SUMS_REPORT_sumcensus}${SUMS_REPORT_sumcensus}")
add_rejects_test(readme_check_rejects_other_output readme "shows output that its first block does not print"
  bash ${here}/readme_check.sh shown ${PROJECT_SOURCE_DIR}/README.md ${checks}/other-output.txt)

# The sampler's figures in the README's platform table, against those
# recorded beside the census's: a README with figures of its own, and a
# report that it does not show, must fail it.
get_cmake_property(variables VARIABLES)
set(sampler_reports "")
foreach(variable IN LISTS variables)
  if(variable MATCHES "^SUMS_REPORT_sumsample_(.+)$")
    file(WRITE ${checks}/reports/sampler-${CMAKE_MATCH_1}.txt "${${variable}}")
    list(APPEND sampler_reports ${checks}/reports/sampler-${CMAKE_MATCH_1}.txt)
  endif()
endforeach()
file(WRITE ${checks}/reports/unshown.txt "Iterations: 15000000\nValid sums: 10000000\nProbability: 0.666667\n")
file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
string(REPLACE "## Platforms\n" "## Platforms\n\n| a platform of its own | - | - | 10000001, 0.666667 |\n" readme "${readme}")
file(WRITE ${checks}/other-figures/README.md "${readme}")
add_test(NAME readme_platform_figures COMMAND bash ${here}/readme_check.sh figures ${PROJECT_SOURCE_DIR}/README.md
  ${sampler_reports})
set_tests_properties(readme_platform_figures PROPERTIES LABELS readme)
add_rejects_test(readme_check_rejects_figures_of_its_own readme "10000001, 0.666667, which no recorded report has"
  bash ${here}/readme_check.sh figures ${checks}/other-figures/README.md ${sampler_reports})
add_rejects_test(readme_check_rejects_a_readme_without_figures readme "has no figures in its platform table"
  bash ${here}/readme_check.sh figures ${checks}/fakes/no-blocks/README.md ${sampler_reports})
add_rejects_test(readme_check_rejects_a_report_not_shown readme "10000000, 0.666667 .* is not in the README"
  bash ${here}/readme_check.sh figures ${PROJECT_SOURCE_DIR}/README.md ${sampler_reports} ${checks}/reports/unshown.txt)

# Small checkouts with one fault each, for the checks that copy a tree: a
# README with two blocks and the output block 1 prints, "shown", and a
# project with one test.
set(fakes ${checks}/fakes)
function(add_fake_checkout name block1 block2 test_command)
  file(WRITE ${fakes}/${name}/README.md "# ${name}\n\n```sh\n${block1}\n```\n\n```sh\n${block2}\n```\n\n"
    "```text\nshown\n```\n\n```sh\nsudo cmake --install build --prefix /usr/local\n"
    "sudo xargs rm -f < build/install_manifest.txt\n```\n")
  file(WRITE ${fakes}/${name}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)\nproject(${name} NONE)\n"
    "enable_testing()\nadd_test(NAME fake_test COMMAND ${test_command})\ninstall(FILES README.md DESTINATION share)\n")
endfunction()
set(builds "cmake -S . -B build && cmake --build build && echo shown")
add_fake_checkout(ctest-passes "${builds}" "echo two" true)
add_fake_checkout(ctest-fails "${builds}" "echo two" false)
add_fake_checkout(block2-passes "${builds}" "echo fine" true)
add_fake_checkout(block2-fails "${builds}" false true)
add_fake_checkout(block1-fails false "echo two" true)
# Its block 2 installs elsewhere, which rewrites the manifest the uninstall reads.
add_fake_checkout(reinstalls "${builds}" "cmake --install build --prefix \"$PWD/elsewhere\"" true)
# One whose project installs nothing, one whose README has no install block.
add_fake_checkout(installs-nothing "${builds}" "echo two" true)
file(WRITE ${fakes}/installs-nothing/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)\nproject(nothing NONE)\n")
add_fake_checkout(no-install-block "${builds}" "echo two" true)
file(WRITE ${fakes}/no-install-block/README.md "# no install block\n\n```sh\n${builds}\n```\n\n```sh\necho two\n```\n\n"
  "```text\nshown\n```\n")
file(WRITE ${fakes}/no-blocks/README.md "# Nothing to run\n")
add_test(NAME fake_checkouts_made COMMAND bash ${here}/make_checkout.sh ${fakes}/ctest-passes ${fakes}/ctest-fails
  ${fakes}/block2-passes ${fakes}/block2-fails ${fakes}/reinstalls ${fakes}/installs-nothing ${fakes}/no-install-block)
set_tests_properties(fake_checkouts_made PROPERTIES LABELS readme FIXTURES_SETUP fake_checkouts)
file(WRITE ${fakes}/shown.txt "shown\n")
file(WRITE ${fakes}/other.txt "other\n")
set(readme_check bash ${here}/readme_check.sh)
foreach(case
    "a_readme_without_blocks|README.md has no block 1|no-blocks|run,1,${fakes}/out.txt"
    "a_failing_block|block 1 failed with status 1|block1-fails|run,1,${fakes}/out.txt"
    "a_readme_that_shows_nothing|shows no output|no-blocks|shown,${fakes}/no-blocks/README.md,${fakes}/shown.txt"
    "tests_that_run_when_off|ctest passed in a build configured without tests|.|blocks,${fakes}/ctest-passes,${fakes}/ctest-passes-copy"
    "a_suite_that_undoes_the_uninstall|the README's uninstall left|.|blocks,${fakes}/reinstalls,${fakes}/reinstalls-copy"
    "an_install_that_installs_nothing|the README's install command installed nothing|.|blocks,${fakes}/installs-nothing,${fakes}/installs-nothing-copy"
    "a_readme_without_an_install_block|has no install block|.|blocks,${fakes}/no-install-block,${fakes}/no-install-block-copy"
    "tests_that_fail_otherwise|ctest failed for another reason|.|blocks,${fakes}/ctest-fails,${fakes}/ctest-fails-copy"
    "other_reports|block 1 did not end with both reports|.|without-googletest,${fakes}/block2-passes,${fakes}/other-copy,${fakes}/other.txt"
    "tests_that_need_no_googletest|block 2 passed without GoogleTest|.|without-googletest,${fakes}/block2-passes,${fakes}/passes-copy,${fakes}/shown.txt"
    "a_failure_naming_no_package|block 2 failed, naming no libgtest-dev|.|without-googletest,${fakes}/block2-fails,${fakes}/fails-copy,${fakes}/shown.txt")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 pattern)
  list(GET fields 2 directory)
  list(GET fields 3 arguments)
  string(REPLACE "," ";" arguments "${arguments}")
  add_rejects_test(readme_check_rejects_${name} readme "${pattern}" ${readme_check} ${arguments})
  set_tests_properties(readme_check_rejects_${name} PROPERTIES WORKING_DIRECTORY ${fakes}/${directory}
    FIXTURES_REQUIRED fake_checkouts)
endforeach()

# The Debian package. Its programs are the build's: sanitized ones need
# their sanitizers' libraries and lack the protections lintian looks for.
if(programs_sanitized)
  foreach(check package_lintian package_depends)
    add_skipped_test(${check} package "${sanitized_reason}")
  endforeach()
else()
  add_tool_test(package_lintian package lintian lintian
    bash ${here}/package_check.sh lintian ${SUMS_PACKAGE_FILE} ${CMAKE_CXX_COMPILER_ID})
  add_test(NAME package_depends COMMAND bash ${here}/package_check.sh depends ${SUMS_PACKAGE_FILE})
endif()
add_tool_test(package_contents package man man-db
  bash ${here}/package_check.sh contents ${SUMS_PACKAGE_FILE} ${PROJECT_BINARY_DIR} ${checks}/package 1 ${packaged_files})
# The same package, checked against a list that lacks one of its files.
set(all_but_changelog ${packaged_files})
list(REMOVE_ITEM all_but_changelog usr/share/doc/sums/changelog.gz)
add_rejects_test(package_check_rejects_a_stray_file package "holds usr/share/doc/sums/changelog.gz, which is not"
  bash ${here}/package_check.sh contents ${SUMS_PACKAGE_FILE} ${PROJECT_BINARY_DIR} ${checks}/package-stray 1
  ${all_but_changelog})
# A package made by hand with none of the care, which the checks must reject.
file(WRITE ${checks}/careless/DEBIAN/control "Package: sums-careless
Version: 0
Architecture: all
Maintainer: Nobody <nobody@example.org>
Description: a package made with none of the care
")
file(WRITE ${checks}/careless/usr/bin/sumsample "#!/bin/sh\n")
add_test(NAME package_careless_made
  COMMAND dpkg-deb --root-owner-group --build ${checks}/careless ${checks}/careless.deb)
set_tests_properties(package_careless_made PROPERTIES FIXTURES_SETUP careless_package)
add_tool_test(package_check_rejects_lintian_tags package lintian lintian
  bash ${here}/rejects.sh "E: sums-careless: no-copyright-file" bash ${here}/package_check.sh lintian
  ${checks}/careless.deb ${CMAKE_CXX_COMPILER_ID})
# The real package with one fault each: lintian's warning and informational
# tags, a dependency too many, a program that is not fortified.
add_test(NAME package_altered_made COMMAND bash -c "for kind in priority-extra sentence-synopsis depends-more
    do bash \"$0\" altered \"$1\" \"$2/$kind.deb\" $kind || exit
    done
    exec bash \"$0\" altered \"$1\" \"$2/unfortified.deb\" unfortified \"$3\""
  ${here}/package_check.sh ${SUMS_PACKAGE_FILE} ${checks} $<TARGET_FILE:unfortified_probe>)
set_tests_properties(package_altered_made PROPERTIES FIXTURES_SETUP altered_packages FIXTURES_REQUIRED package)
set(unfortified_case "unfortified|hardening-no-fortify-functions")
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(unfortified_case "unfortified|skipped: a clang build's programs carry that tag by nature, and the check accepts it here")
endif()
foreach(case "priority-extra|W: sums: priority-extra-is-replaced" "sentence-synopsis|I: sums: synopsis-is-a-sentence"
    "${unfortified_case}")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 kind)
  list(GET fields 1 pattern)
  string(REPLACE "-" "_" name ${kind})
  if(pattern MATCHES "^skipped: (.*)$")
    add_skipped_test(package_check_rejects_${name} package "${CMAKE_MATCH_1}")
    continue()
  endif()
  add_tool_test(package_check_rejects_${name} package lintian lintian bash ${here}/rejects.sh "${pattern}"
    bash ${here}/package_check.sh lintian ${checks}/${kind}.deb ${CMAKE_CXX_COMPILER_ID})
  set_tests_properties(package_check_rejects_${name} PROPERTIES FIXTURES_REQUIRED altered_packages)
endforeach()
add_rejects_test(package_check_rejects_a_library_too_many package "should depend on libc6"
  bash ${here}/package_check.sh depends ${checks}/depends-more.deb)
add_rejects_test(package_check_rejects_a_file_of_another_kind package "not a .deb, .tar.gz or .zip"
  bash ${here}/package_check.sh contents ${scratch}/not-a-program.txt ${PROJECT_BINARY_DIR} ${checks}/other-kind 1
  ${packaged_files})
set_tests_properties(package_check_rejects_a_library_too_many PROPERTIES FIXTURES_REQUIRED altered_packages)
set_tests_properties(package_altered_made package_check_rejects_a_library_too_many
  package_check_rejects_a_file_of_another_kind PROPERTIES LABELS package)
add_rejects_test(package_check_rejects_other_depends package "should depend on libc6"
  bash ${here}/package_check.sh depends ${checks}/careless.deb)
add_rejects_test(package_check_rejects_missing_files package "missing usr/bin/sumcensus"
  bash ${here}/package_check.sh contents ${checks}/careless.deb ${PROJECT_BINARY_DIR} ${checks}/careless-unpacked 1
  ${packaged_files})
# The cross build's check of the package target's refusal, in a build that makes one.
add_building_test(package_check_rejects_a_package_made package
  bash ${here}/rejects.sh "the build made a package" bash ${here}/package_check.sh refused
  ${PROJECT_SOURCE_DIR} ${checks}/makes-package "no package from this build")
set_tests_properties(package_lintian package_depends package_contents package_check_rejects_a_stray_file
  package_careless_made package_check_rejects_lintian_tags package_check_rejects_other_depends
  package_check_rejects_missing_files PROPERTIES LABELS package)
set_tests_properties(package_lintian package_depends package_contents package_check_rejects_a_stray_file
  PROPERTIES FIXTURES_REQUIRED package)
set_tests_properties(package_check_rejects_lintian_tags package_check_rejects_other_depends
  package_check_rejects_missing_files PROPERTIES FIXTURES_REQUIRED careless_package)

# The RPM package, beside the Debian one where the build makes it: rpmlint
# with the project's configuration finds nothing, and installed into a
# scratch root it holds the Debian package's files and the licence, works,
# and goes again.
if(SUMS_RPM_FILE)
  add_building_test(package_rpm_made package ${SUMS_RPM_COMMAND})
  set_tests_properties(package_rpm_made PROPERTIES FIXTURES_SETUP rpm_package WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  set(rpm_config ${PROJECT_SOURCE_DIR}/packaging/rpmlint.toml)
  add_tool_test(package_rpm_lint package rpmlint rpmlint bash ${here}/rpm_check.sh lint ${SUMS_RPM_FILE} ${rpm_config})
  add_tool_test(package_rpm_installs package rpm rpm bash ${here}/rpm_check.sh installs ${SUMS_RPM_FILE}
    ${checks}/rpm-root $<TARGET_FILE_DIR:sumsample> ${packaged_files} usr/share/doc/sums/LICENSE)
  # The same package, against rpmlint's own configuration, which expects a
  # signature, and a file that is no package.
  add_tool_test(package_rpm_check_rejects_lint_findings package rpmlint rpmlint
    bash ${here}/rejects.sh "E: no-signature" bash ${here}/rpm_check.sh lint ${SUMS_RPM_FILE} /dev/null)
  add_tool_test(package_rpm_check_rejects_a_file_that_is_no_package package rpm rpm
    bash ${here}/rejects.sh "could not install" bash ${here}/rpm_check.sh installs ${scratch}/not-a-program.txt
    ${checks}/not-rpm-root $<TARGET_FILE_DIR:sumsample> ${packaged_files})
  set_tests_properties(package_rpm_lint package_rpm_installs package_rpm_check_rejects_lint_findings
    PROPERTIES FIXTURES_REQUIRED rpm_package)
elseif(SUMS_RPM_LACKING)
  foreach(check package_rpm_made package_rpm_lint package_rpm_installs package_rpm_check_rejects_lint_findings
      package_rpm_check_rejects_a_file_that_is_no_package)
    add_skipped_test(${check} package "${SUMS_RPM_LACKING}")
  endforeach()
endif()

# The source archive, made by the command of its target.
add_building_test(source_archive_made source ${SUMS_SOURCE_ARCHIVE_COMMAND})
set_tests_properties(source_archive_made PROPERTIES FIXTURES_SETUP source_archive)
add_test(NAME source_archive_lists_git_files
  COMMAND bash ${here}/source_archive_check.sh lists ${SUMS_SOURCE_ARCHIVE} ${SUMS_SOURCE_ARCHIVE_PREFIX} ${PROJECT_SOURCE_DIR})
add_building_test(source_archive_builds source bash ${here}/source_archive_check.sh builds ${SUMS_SOURCE_ARCHIVE} ${checks}/source)
# Copies of the archive with one fault each, for the checks to reject.
set(top ${SUMS_SOURCE_ARCHIVE_PREFIX})
add_test(NAME source_archive_with_stray_file_made COMMAND bash -c "
    bash \"$0\" with-file \"$1\" \"$2/stray.tar.gz\" $3/stray.txt 'left behind' &&
    bash \"$0\" with-file \"$1\" \"$2/outside.tar.gz\" stray.txt 'left outside' &&
    bash \"$0\" with-file \"$1\" \"$2/no-refusal.tar.gz\" $3/packaging/make_source_archive.sh 'exit 0' &&
    bash \"$0\" with-file \"$1\" \"$2/other-failure.tar.gz\" $3/packaging/make_source_archive.sh 'exit 1'"
  ${here}/source_archive_check.sh ${SUMS_SOURCE_ARCHIVE} ${checks} ${top})
set_tests_properties(source_archive_with_stray_file_made PROPERTIES LABELS source FIXTURES_SETUP stray_archive
  FIXTURES_REQUIRED source_archive)
foreach(case "rejects_a_stray_file|lists|stray|holds other files than git tracks"
    "rejects_an_entry_outside_its_directory|lists|outside|has entries outside ${top}/"
    "rejects_an_archive_made_outside_git|builds|no-refusal|package_source made an archive outside a git checkout"
    "rejects_another_failure|builds|other-failure|package_source failed for another reason")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 mode)
  list(GET fields 2 archive)
  list(GET fields 3 pattern)
  if(mode STREQUAL "lists")
    set(arguments ${top} ${PROJECT_SOURCE_DIR})
  else()
    set(arguments ${checks}/${archive}-unpacked)
  endif()
  add_rejects_test(source_check_${name} source "${pattern}"
    bash ${here}/source_archive_check.sh ${mode} ${checks}/${archive}.tar.gz ${arguments})
  set_tests_properties(source_check_${name} PROPERTIES FIXTURES_REQUIRED stray_archive)
endforeach()
set_tests_properties(source_archive_lists_git_files PROPERTIES LABELS source)
set_tests_properties(source_archive_lists_git_files source_archive_builds PROPERTIES FIXTURES_REQUIRED source_archive)
add_checksum_tests("package;source_archive")

# The release files, the same bytes whoever builds them.
add_building_test(release_files_reproduce release
  bash ${here}/release_files_check.sh reproduce ${PROJECT_SOURCE_DIR} ${checks}/release ${SUMS_RELEASE_EPOCH})
math(EXPR day_before "${SUMS_RELEASE_EPOCH} - 86400")
add_rejects_test(release_check_rejects_other_dates release "are not all ${day_before}"
  bash ${here}/release_files_check.sh mtimes ${day_before} ${SUMS_PACKAGE_FILE} ${SUMS_SOURCE_ARCHIVE})
set_tests_properties(release_check_rejects_other_dates PROPERTIES FIXTURES_REQUIRED "package;source_archive")
# Checkouts whose release files are not made, or differ from run to run.
set(release_files_list "file(WRITE \${CMAKE_BINARY_DIR}/release-files.txt \"\${CMAKE_BINARY_DIR}/a.txt\\n\${CMAKE_BINARY_DIR}/b.txt\\n\")")
file(WRITE ${fakes}/makes-none/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)\nproject(makes_none NONE)
add_custom_target(package)\nadd_custom_target(package_source)\n")
file(WRITE ${fakes}/differs/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)\nproject(differs NONE)
${release_files_list}
add_custom_target(package COMMAND sh -c \"date +%s%N >a.txt\")
add_custom_target(package_source COMMAND sh -c \"echo same >b.txt\")\n")
add_test(NAME release_checkouts_made COMMAND bash -c "
    bash \"$0\" \"$1/makes-none\" \"$1/differs\" && mkdir -p \"$1/no-project\" && tar -czf \"$1/empty.tar.gz\" -T /dev/null &&
    rm -f \"$1/private.tar.gz\" && cp \"$1/empty.tar.gz\" \"$1/private.tar.gz\" && chmod 600 \"$1/private.tar.gz\""
  ${here}/make_checkout.sh ${fakes})
set_tests_properties(release_checkouts_made PROPERTIES LABELS release FIXTURES_SETUP release_checkouts)
foreach(case
    "a_tree_that_does_not_build|could not make the release files|build,${fakes}/no-project,${fakes}/no-project-build"
    "an_archive_with_no_time_stamps|no time stamps in|mtimes,${SUMS_RELEASE_EPOCH},${fakes}/empty.tar.gz"
    "a_later_date|is later than|mtimes,--at-most,${day_before},${SUMS_PACKAGE_FILE}"
    "a_build_without_release_files|a build made no release files|reproduce,${fakes}/makes-none,${fakes}/makes-none-copies,${SUMS_RELEASE_EPOCH}"
    "files_that_differ|differ|reproduce,${fakes}/differs,${fakes}/differs-copies,${SUMS_RELEASE_EPOCH}"
    "a_file_not_world_readable|private.tar.gz is mode 600, not 644|modes,${fakes}/private.tar.gz")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 pattern)
  list(GET fields 2 arguments)
  string(REPLACE "," ";" arguments "${arguments}")
  add_rejects_test(release_check_rejects_${name} release "${pattern}" bash ${here}/release_files_check.sh ${arguments})
  set_tests_properties(release_check_rejects_${name} PROPERTIES FIXTURES_REQUIRED "release_checkouts;package")
endforeach()

# Programs built from two paths are the same bytes.
set(reproducible_types ${CMAKE_BUILD_TYPE} RelWithDebInfo)
list(REMOVE_DUPLICATES reproducible_types)
add_building_test(reproducible_programs reproducible
  bash ${here}/reproducible_check.sh ${PROJECT_SOURCE_DIR} ${checks}/reproducible ${CMAKE_CXX_COMPILER}
  $<TARGET_FILE_NAME:sumsample>,$<TARGET_FILE_NAME:sumcensus> ${reproducible_types})
# And with the other compiler the build offers, as a build of its own would.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(other_compiler clang++ clang)
else()
  set(other_compiler g++ g++)
endif()
list(GET other_compiler 0 other_compiler_name)
add_tool_test(reproducible_programs_other_compiler reproducible ${other_compiler}
  bash ${here}/reproducible_check.sh ${PROJECT_SOURCE_DIR} ${checks}/reproducible-${other_compiler_name}
  ${other_compiler_name} $<TARGET_FILE_NAME:sumsample>,$<TARGET_FILE_NAME:sumcensus> ${reproducible_types})
set_tests_properties(reproducible_programs_other_compiler PROPERTIES RUN_SERIAL TRUE)
add_rejects_test(reproducible_check_rejects_different_programs reproducible "differ"
  bash ${here}/same_bytes.sh $<TARGET_FILE:sumsample> $<TARGET_FILE:sumcensus>)
add_rejects_test(same_bytes_rejects_an_empty_file reproducible "missing or empty"
  bash ${here}/same_bytes.sh $<TARGET_FILE:sumsample> ${fakes}/no-blocks/no-such-file)
# A random build ID makes every link differ; a compiler that is not there
# builds nothing.
add_building_test(reproducible_check_rejects_random_build_ids reproducible
  bash ${here}/rejects.sh "differ" bash ${here}/reproducible_check.sh ${PROJECT_SOURCE_DIR} ${checks}/random-ids
  ${CMAKE_CXX_COMPILER} $<TARGET_FILE_NAME:sumsample> Release -- -DCMAKE_EXE_LINKER_FLAGS=-Wl,--build-id=uuid)
add_rejects_test(reproducible_check_rejects_a_failed_build reproducible "could not build"
  bash ${here}/reproducible_check.sh ${PROJECT_SOURCE_DIR} ${checks}/no-compiler /nonexistent/c++
  $<TARGET_FILE_NAME:sumsample> Release)

# Apart from the flag logic: a configure with no build type is a Release
# build, and so, with g++ on glibc, one whose printf is the fortified one.
set(default_build_fortified 0)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND c_library STREQUAL "glibc")
  set(default_build_fortified 1)
endif()
add_building_test(binary_default_build_is_release binary
  bash ${here}/default_build_check.sh ${PROJECT_SOURCE_DIR} ${checks}/default-build ${CMAKE_CXX_COMPILER}
  ${default_build_fortified} $<TARGET_FILE_NAME:sumsample> ${CMAKE_NM})
add_rejects_test(default_build_check_rejects_a_debug_build binary "made a Debug build, not Release"
  bash ${here}/default_build_check.sh ${PROJECT_SOURCE_DIR} ${checks}/debug-build ${CMAKE_CXX_COMPILER}
  ${default_build_fortified} $<TARGET_FILE_NAME:sumsample> ${CMAKE_NM} -DCMAKE_BUILD_TYPE=Debug)
set_tests_properties(default_build_check_rejects_a_debug_build PROPERTIES RUN_SERIAL TRUE)
if(default_build_fortified)
  add_building_test(default_build_check_rejects_a_plain_printf binary
    bash ${here}/rejects.sh "does not call __printf_chk" bash ${here}/default_build_check.sh ${PROJECT_SOURCE_DIR}
    ${checks}/unhardened-build ${CMAKE_CXX_COMPILER} 1 $<TARGET_FILE_NAME:sumsample> ${CMAKE_NM} -DSUMS_HARDEN=OFF)
else()
  add_skipped_test(default_build_check_rejects_a_plain_printf binary
    "this build's default build promises no fortified printf (only g++ on glibc fortifies it)")
endif()
# A caller's fortification level, given in CPPFLAGS at the first configure,
# is the programs' and the binary check's.
if(c_library STREQUAL "glibc")
  add_building_test(binary_caller_fortify_level_is_kept binary
    bash ${here}/fortify_level_check.sh ${PROJECT_SOURCE_DIR} ${checks}/fortify-3 ${CMAKE_CXX_COMPILER} 3)
  add_building_test(fortify_level_check_rejects_another_level binary
    bash ${here}/rejects.sh "not -D_FORTIFY_SOURCE=3" bash ${here}/fortify_level_check.sh ${PROJECT_SOURCE_DIR}
    ${checks}/fortify-1 ${CMAKE_CXX_COMPILER} 3 1)
  add_rejects_test(fortify_level_check_rejects_a_failed_configure binary "could not configure"
    bash ${here}/fortify_level_check.sh ${PROJECT_SOURCE_DIR} ${checks}/fortify-none /nonexistent/c++ 3)
else()
  foreach(check binary_caller_fortify_level_is_kept fortify_level_check_rejects_another_level
      fortify_level_check_rejects_a_failed_configure)
    add_skipped_test(${check} binary "only the GNU C library has _FORTIFY_SOURCE=3, and the programs are on ${c_library}")
  endforeach()
endif()
add_rejects_test(default_build_check_rejects_a_failed_build binary "could not configure and build"
  bash ${here}/default_build_check.sh ${PROJECT_SOURCE_DIR} ${checks}/no-compiler-build /nonexistent/c++
  0 $<TARGET_FILE_NAME:sumsample> ${CMAKE_NM})

# The linters: clang-tidy over the programs' and the benchmarks' sources as
# their targets list them, cppcheck and clang-format over every tracked
# C++ source. Each also meets a file it must find fault with.
set(tidy_sources "")
foreach(target report sumsample sumcensus floor floor_default_flags census_reference process_floor)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
    list(APPEND tidy_sources ${source})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES tidy_sources)
file(WRITE ${checks}/lint/tidy_finding.cpp "int main()\n{\n    int unset;\n    return unset;\n}\n")
file(WRITE ${checks}/lint/cppcheck_finding.cpp "int main()\n{\n    int values[2] = {1, 2};\n    return values[2];\n}\n")
file(WRITE ${checks}/lint/misformatted.cpp "int  main( ) {return 0 ;}\n")
add_tool_test(lint_tidy lint clang-tidy clang-tidy
  bash ${here}/lint.sh tidy ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${tidy_sources})
add_tool_test(lint_tidy_rejects_a_finding lint clang-tidy clang-tidy
  bash ${here}/rejects.sh "cppcoreguidelines-init-variables" bash ${here}/lint.sh tidy ${PROJECT_SOURCE_DIR}
  ${PROJECT_BINARY_DIR} ${checks}/lint/tidy_finding.cpp)
add_tool_test(lint_cppcheck lint cppcheck cppcheck bash ${here}/lint.sh cppcheck ${PROJECT_SOURCE_DIR})
add_tool_test(lint_cppcheck_rejects_a_finding lint cppcheck cppcheck
  bash ${here}/rejects.sh "arrayIndexOutOfBounds" bash ${here}/lint.sh cppcheck ${PROJECT_SOURCE_DIR}
  ${checks}/lint/cppcheck_finding.cpp)
add_tool_test(lint_format lint clang-format clang-format bash ${here}/lint.sh format ${PROJECT_SOURCE_DIR})
# Every visible configure preset has its build, test and workflow presets:
# copies of the presets with a configure preset that lacks one of them must
# fail it.
add_test(NAME lint_presets COMMAND ${CMAKE_COMMAND} -DPRESETS_FILE=${PROJECT_SOURCE_DIR}/CMakePresets.json
  -P ${here}/presets_check.cmake)
set_tests_properties(lint_presets PROPERTIES LABELS lint)
file(READ ${PROJECT_SOURCE_DIR}/CMakePresets.json presets)
# Appends `entry` to the array `kind` of `json_var`.
function(append_preset json_var kind entry)
  string(JSON count LENGTH "${${json_var}}" ${kind})
  string(JSON updated SET "${${json_var}}" ${kind} ${count} "${entry}")
  set(${json_var} "${updated}" PARENT_SCOPE)
endfunction()
append_preset(presets configurePresets [=[{"name": "orphan", "inherits": "gcc"}]=])
foreach(lacking build test workflow)
  set(copy "${presets}")
  if(NOT lacking STREQUAL "build")
    append_preset(copy buildPresets [=[{"name": "orphan", "configurePreset": "orphan"}]=])
  endif()
  if(NOT lacking STREQUAL "test")
    append_preset(copy testPresets [=[{"name": "orphan", "configurePreset": "orphan"}]=])
  endif()
  file(WRITE ${checks}/presets/without-${lacking}.json "${copy}")
  add_rejects_test(lint_presets_rejects_a_missing_${lacking}_preset lint "orphan has no ${lacking} preset"
    ${CMAKE_COMMAND} -DPRESETS_FILE=${checks}/presets/without-${lacking}.json -P ${here}/presets_check.cmake)
endforeach()
# And a workflow that builds with another configure preset's build preset.
set(copy "${presets}")
append_preset(copy buildPresets [=[{"name": "orphan", "configurePreset": "orphan"}]=])
append_preset(copy testPresets [=[{"name": "orphan", "configurePreset": "orphan"}]=])
append_preset(copy workflowPresets [=[{"name": "orphan", "steps": [{"type": "configure", "name": "orphan"},
  {"type": "build", "name": "gcc-release"}, {"type": "test", "name": "orphan"}]}]=])
file(WRITE ${checks}/presets/foreign-build.json "${copy}")
add_rejects_test(lint_presets_rejects_a_foreign_build_step lint "runs the build preset gcc-release"
  ${CMAKE_COMMAND} -DPRESETS_FILE=${checks}/presets/foreign-build.json -P ${here}/presets_check.cmake)
# Every platform of the presets is in the README's table, CONTRIBUTING.md's
# list and a CI step's group; copies lacking one of each must fail it.
add_test(NAME lint_platforms COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -P ${here}/platforms_check.cmake)
set_tests_properties(lint_platforms PROPERTIES LABELS lint)
file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
file(READ ${PROJECT_SOURCE_DIR}/CONTRIBUTING.md contributing)
string(REPLACE ", mipsel," "," readme_without_mipsel "${readme}")
file(WRITE ${checks}/platforms/without-mipsel/README.md "${readme_without_mipsel}")
string(REGEX REPLACE "\n\\| any Linux on aarch64 [^\n]*" "" readme_without_aarch64 "${readme}")
file(WRITE ${checks}/platforms/without-aarch64/README.md "${readme_without_aarch64}")
string(REPLACE "mipsel, mips64el)" "mips64el)" contributing_without_mipsel "${contributing}")
file(WRITE ${checks}/platforms/without-mipsel/CONTRIBUTING.md "${contributing_without_mipsel}")
string(REPLACE "\"cross-mipsel\"" "\"mipsel\"" presets_renamed "${presets}")
file(WRITE ${checks}/platforms/renamed.json "${presets_renamed}")
set(platforms_check ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR})
add_rejects_table(lint CHECK ${platforms_check} AFTER -P ${here}/platforms_check.cmake CASES
  "lint_platforms_rejects_a_table_without_an_architecture|table names no Debian mipsel|-DREADME=${checks}/platforms/without-mipsel/README.md"
  "lint_platforms_rejects_a_table_without_an_archive|no archive for aarch64-linux-musl|-DREADME=${checks}/platforms/without-aarch64/README.md"
  "lint_platforms_rejects_a_list_without_an_architecture|architectures lacks mipsel|-DCONTRIBUTING=${checks}/platforms/without-mipsel/CONTRIBUTING.md"
  "lint_platforms_rejects_a_preset_no_step_takes|takes it only as cross-mipsel|-DPRESETS_FILE=${checks}/platforms/renamed.json")
file(WRITE ${checks}/lint/unquoted.sh "#!/bin/sh\necho $1\n")
add_tool_test(lint_shellcheck lint shellcheck shellcheck bash ${here}/lint.sh shellcheck ${PROJECT_SOURCE_DIR})
add_tool_test(lint_shellcheck_rejects_a_finding lint shellcheck shellcheck
  bash ${here}/rejects.sh "SC2086" bash ${here}/lint.sh shellcheck ${PROJECT_SOURCE_DIR} ${checks}/lint/unquoted.sh)
# (git looks no further up than the fakes, whatever checkout holds the build.)
add_rejects_test(copy_tree_rejects_a_tree_outside_git readme "is not a git checkout"
  env GIT_CEILING_DIRECTORIES=${fakes} bash ${here}/copy_tree.sh ${fakes}/no-blocks ${fakes}/no-blocks-copy)
add_rejects_test(lint_format_rejects_a_tree_without_sources lint "no files to check"
  bash ${here}/lint.sh format ${fakes}/ctest-passes)
set_tests_properties(lint_format_rejects_a_tree_without_sources PROPERTIES FIXTURES_REQUIRED fake_checkouts)
add_tool_test(lint_format_rejects_misformatting lint clang-format clang-format
  bash ${here}/rejects.sh "clang-format-violations" bash ${here}/lint.sh format ${PROJECT_SOURCE_DIR}
  ${checks}/lint/misformatted.cpp)
