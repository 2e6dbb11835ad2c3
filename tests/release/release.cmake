# The checks that make the release files or build copies of the tree, as it
# stands: uncommitted changes included. They are slow, so a build has them
# only with SUMS_RELEASE_CHECKS on. Those that build use every core and run
# alone.
# Their scratch space has in its name what a user's path may: a space, an
# apostrophe, letters outside ASCII and a dollar sign. Every check that
# turns a path into a command, a spec file, a compile database or a
# generator's input must pass it through intact.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(fixtures ${here}/fixtures)
set(checks "${scratch}/release checks l'été $sums")
# But for link-time optimization with GCC, whose lto-wrapper cannot pass
# an apostrophe (hardening.cmake): those builds go where there is none.
set(lto_checks "${scratch}/release checks été $sums")

# The copies these checks build are for this build's platform: its
# toolchain file, as a path in the tree, goes to each configure but the
# README's, which runs its blocks as they stand, and the other compiler's,
# which is a build of its own. No check configures or builds in this build
# directory, whose cache and programs stay as they are.
set(platform_arguments "")
if(CMAKE_TOOLCHAIN_FILE)
  file(RELATIVE_PATH toolchain ${PROJECT_SOURCE_DIR} ${CMAKE_TOOLCHAIN_FILE})
  set(platform_arguments -DCMAKE_TOOLCHAIN_FILE=${toolchain})
endif()

# The checksum list needs a release file to list. Gathering builds' release
# files into one place takes a file that two builds made once, and fails on
# one that they made with other bytes.
sums_test(NAME checksums_rejects_a_build_without_release_files LABELS release REJECTS "holds none of the release files"
  COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/make_checksums.sh ${checks} no-such-package.deb)
sums_test(NAME fake_builds_made LABELS release SETUP fake_builds
  COMMAND bash ${tests}/release/make_fake_builds.sh ${checks})
set(gather sh ${PROJECT_SOURCE_DIR}/packaging/gather_release_files.sh)
set(gathered_check bash ${tests}/release/gathered_check.sh)
sums_test(NAME gather_takes_a_file_two_builds_made_alike LABELS release REQUIRES fake_builds SETUP gathered
  COMMAND ${gather} ${checks}/gathered ${checks}/gather/one ${checks}/gather/same)
sums_test(NAME gathered_holds_every_file_made LABELS release REQUIRES gathered fake_builds
  COMMAND ${gathered_check} ${checks}/gathered ${checks}/gather/one ${checks}/gather/same)
# What gathering would have made had it dropped the rpm, or listed it not.
sums_test(NAME gathered_made_without_a_file LABELS release REQUIRES gathered SETUP gathered_badly
  COMMAND bash ${tests}/release/make_bad_gathered.sh ${checks}/gathered)
sums_rejects_table(LABELS release REQUIRES gathered_badly fake_builds CHECK ${gathered_check} CASES
  "gathered_check_rejects_a_file_dropped|gathered-without lacks sums-0-1.x86_64.rpm, which|${checks}/gathered-without,${checks}/gather/one"
  "gathered_check_rejects_a_file_unlisted|SHA256SUMS leaves out sums-0-1.x86_64.rpm, which|${checks}/gathered-unlisted,${checks}/gather/one"
  "gathered_check_rejects_a_signature_no_key_made|gathered-signed holds SHA256SUMS.asc beside the release files|${checks}/gathered-signed,${checks}/gather/one")
sums_test(NAME gather_rejects_a_file_two_builds_made_otherwise LABELS release REQUIRES fake_builds
  REJECTS "two builds made sums-0.tar.gz, with other bytes"
  COMMAND ${gather} ${checks}/gathered-other ${checks}/gather/one ${checks}/gather/other)

# The refusal check fails on a package target that fails for another reason
# and on one that leaves a package behind, in builds made for that.
set(targets ${tests}/release/fixtures/package-target)
sums_rejects_table(LABELS package CHECK bash ${tests}/release/package_refused_check.sh AFTER "no package from this build" CASES
  "package_check_rejects_another_failure|failed for another reason|${targets}/fails-otherwise,${checks}/fails-otherwise-build"
  "package_check_rejects_a_package_left|the build left a package|${targets}/leaves-package,${checks}/leaves-package-build"
  "package_check_rejects_a_tree_that_does_not_configure|could not configure|${targets}/no-such-tree,${checks}/no-such-tree-build")

# SHA256SUMS over the release files that the fixtures `made` made, checked
# where they are downloaded, and failing there on a tampered file.
function(add_checksum_tests made)
  sums_test(NAME checksums_made LABELS release SETUP checksums REQUIRES ${made} COMMAND ${SUMS_CHECKSUMS_COMMAND})
  # Downloaded, as they are and with a file changed after, by one maker.
  set(download ${checks}/download)
  sums_test(NAME checksums_downloaded LABELS release REQUIRES checksums SETUP downloads
    COMMAND bash ${tests}/release/make_downloads.sh ${PROJECT_BINARY_DIR} ${download})
  sums_test(NAME checksums_check_where_downloaded LABELS release REQUIRES downloads
    COMMAND bash ${tests}/release/checksums_check.sh ${PROJECT_BINARY_DIR} ${download})
  sums_test(NAME checksums_check_rejects_a_tampered_file LABELS release REQUIRES downloads REJECTS "FAILED"
    COMMAND bash ${tests}/release/checksums_check.sh ${PROJECT_BINARY_DIR} ${download}-tampered)
  # Signed with a throwaway key, the list verifies with its public key
  # alone; changed after, it does not; with no key named, nothing is signed.
  set(signed ${checks}/signed)
  sums_test(NAME checksums_signed LABELS release REQUIRES checksums SETUP signed_checksums TOOL gpg
    COMMAND bash ${tests}/release/sign_copy.sh ${PROJECT_BINARY_DIR} ${signed})
  sums_test(NAME sign_check_verifies_the_signed_list LABELS release REQUIRES signed_checksums TOOL gpg
    COMMAND bash ${tests}/release/sign_check.sh ${signed})
  sums_test(NAME sign_check_rejects_a_changed_list LABELS release REQUIRES signed_checksums TOOL gpg
    REJECTS "BAD signature" COMMAND bash ${tests}/release/sign_check.sh ${signed}-tampered)
  sums_test(NAME sign_refuses_without_a_key LABELS release REQUIRES signed_checksums
    REJECTS "no signing key: configure with -DSUMS_SIGNING_KEY="
    COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/sign_checksums.sh ${signed} "")
  # A build that made two release files, and a list that names the first.
  set(partial ${checks}/partial-checksums)
  sums_test(NAME checksums_partial_downloaded LABELS release REQUIRES fake_builds SETUP partial_download
    COMMAND bash ${tests}/release/make_downloads.sh ${partial} ${checks}/download-partial)
  sums_test(NAME checksums_check_rejects_a_list_without_a_file_made LABELS release REQUIRES fake_builds partial_download
    REJECTS "SHA256SUMS leaves out sums-0.rpm, which the build made"
    COMMAND bash ${tests}/release/checksums_check.sh ${partial} ${checks}/download-partial)
endfunction()

# The checks of the release file this build's package target makes, one set
# whatever its kind: it holds exactly FILES, its programs run under RUNNER
# and print what the built ones do, its pages render where PAGES is 1; and,
# shown failing, a list that leaves out LEAVE_OUT.
function(add_contents_checks)
  cmake_parse_arguments(PARSE_ARGV 0 release "" "PAGES;LEAVE_OUT" "FILES;RUNNER")
  set(contents env SUMS_STRIP=${CMAKE_STRIP} bash ${tests}/release/package_contents_check.sh ${SUMS_PACKAGE_FILE} ${PROJECT_BINARY_DIR})
  sums_test(NAME package_contents LABELS package REQUIRES package TOOL man
    COMMAND ${contents} ${checks}/package ${release_PAGES} ${release_FILES} -- ${release_RUNNER})
  set(fewer ${release_FILES})
  list(REMOVE_ITEM fewer ${release_LEAVE_OUT})
  sums_test(NAME package_check_rejects_a_stray_file LABELS package REQUIRES package
    REJECTS "holds ${release_LEAVE_OUT}, which is not"
    COMMAND ${contents} ${checks}/package-stray ${release_PAGES} ${fewer} -- ${release_RUNNER})
endfunction()

# The checks of a .deb, this machine's or another architecture's:
# lintian-clean, depending on libc6 alone, its Installed-Size dpkg's count.
# Its programs are the build's: sanitized ones need their sanitizers'
# libraries and lack the protections lintian looks for.
function(add_deb_checks)
  sums_test(NAME package_lintian LABELS package REQUIRES package NEEDS shipped_programs TOOL lintian
    COMMAND bash ${tests}/deb/deb_check.sh lintian ${SUMS_PACKAGE_FILE} ${CMAKE_CXX_COMPILER_ID})
  sums_test(NAME package_installed_size LABELS package REQUIRES package TOOL dpkg-deb
    COMMAND bash ${tests}/deb/deb_check.sh installed-size ${SUMS_PACKAGE_FILE})
  sums_test(NAME package_depends LABELS package REQUIRES package NEEDS shipped_programs TOOL dpkg-deb
    COMMAND bash ${tests}/deb/deb_check.sh depends ${SUMS_PACKAGE_FILE})
  sums_test(NAME package_gives_the_maintainers_address_alone LABELS package REQUIRES package TOOL dpkg-deb
    COMMAND bash ${tests}/release/addresses_check.sh ${SUMS_MAINTAINER} ${SUMS_PACKAGE_FILE})
endfunction()

# The release file, made by the command of its target, with the tools
# that ARGN names as TOOL does.
function(add_package_made)
  sums_test(NAME package_made LABELS package SETUP package SERIAL WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    ${ARGN} COMMAND ${SUMS_PACKAGE_COMMAND})
endfunction()

# The same bytes from two copies of the tree; and the dates of the FILES
# that the fixtures REQUIRES make checked against a day they are not.
math(EXPR day_before "${SUMS_RELEASE_EPOCH} - 86400")
function(add_reproduce_tests)
  cmake_parse_arguments(PARSE_ARGV 0 dated "" "" "FILES;REQUIRES")
  sums_test(NAME release_files_reproduce LABELS release SERIAL NEEDS git_checkout
    COMMAND bash ${tests}/release/release_files_check.sh reproduce ${PROJECT_SOURCE_DIR} ${checks}/release ${SUMS_RELEASE_EPOCH}
    ${platform_arguments})
  # The source archive is made from a git checkout alone.
  set(needs "")
  if(SUMS_SOURCE_ARCHIVE IN_LIST dated_FILES)
    set(needs NEEDS git_checkout)
  endif()
  if(dated_FILES)
    sums_test(NAME release_check_rejects_other_dates LABELS release ${needs} REQUIRES ${dated_REQUIRES}
      REJECTS "are not all ${day_before}" COMMAND bash ${tests}/release/release_stamps_check.sh mtimes ${day_before} ${dated_FILES})
  endif()
endfunction()

# The checks of what this build releases (SUMS_RELEASE_KIND): a refusal,
# the platform's archive, another architecture's .deb, or this machine's
# files with the checks of the tree itself (README, builds of copies, lint).
if(SUMS_RELEASE_KIND STREQUAL "native")
  include(${CMAKE_CURRENT_LIST_DIR}/native.cmake)
elseif(SUMS_RELEASE_KIND STREQUAL "deb")
  include(${tests}/deb/cross.cmake)
elseif(SUMS_RELEASE_KIND STREQUAL "archive")
  include(${tests}/archive/archive.cmake)
else()
  # Another architecture's .deb, which this build does not make: its checks
  # are there, and skip, saying why.
  set(sums_part_needs release_file)
  include(${tests}/deb/cross.cmake)
  set(sums_part_needs "")
  include(${CMAKE_CURRENT_LIST_DIR}/none.cmake)
endif()
