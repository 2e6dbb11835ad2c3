# The platform's archive: exactly its files, under its one top directory,
# with programs that run as shipped and print what the built ones do, and
# pages that render; the same bytes from two copies of the tree, dated the
# release; its checksum.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(fixtures ${here}/fixtures)
add_package_made()

# Its programs run as shipped: a static archive's under the bare emulator,
# which finds no libraries where a user's would find none either.
set(archive_emulator ${SUMS_PROGRAMS_RUNNER})
if(SUMS_ARCHIVE_EMULATOR)
  set(archive_emulator ${SUMS_ARCHIVE_EMULATOR})
endif()
list(TRANSFORM archived_files PREPEND ${SUMS_ARCHIVE_TOP}/)
set(pages 1)
if(WIN32)
  set(pages 0)
endif()
add_contents_checks(FILES ${archived_files} PAGES ${pages} RUNNER ${archive_emulator}
  LEAVE_OUT ${SUMS_ARCHIVE_TOP}/LICENSE${SUMS_TEXT_SUFFIX})
# The same archive, checked against a list with a file more than it holds.
set(contents bash ${tests}/release/package_contents_check.sh ${SUMS_PACKAGE_FILE} ${PROJECT_BINARY_DIR})
sums_test(NAME package_check_rejects_an_archive_missing_files LABELS package REQUIRES package
  REJECTS "missing ${SUMS_ARCHIVE_TOP}/CHANGES"
  COMMAND ${contents} ${checks}/package-missing ${pages} ${archived_files} ${SUMS_ARCHIVE_TOP}/CHANGES
  -- ${SUMS_PROGRAMS_RUNNER})

add_reproduce_tests(FILES ${SUMS_PACKAGE_FILE} REQUIRES package)
add_checksum_tests(package)

# Nothing of who made it or when but the release's time, members in byte
# order: checked on the archive, and on archives of its kind that break
# that each in one way, made from a small tree.
sums_test(NAME package_archive_is_canonical LABELS package REQUIRES package
  COMMAND bash ${here}/archive_check.sh canonical ${SUMS_PACKAGE_FILE})
set(odd ${checks}/odd-archives)
set(canonical_check bash ${here}/archive_check.sh canonical)
if(SUMS_PACKAGE_FILE MATCHES "\\.zip$")
  sums_test(NAME odd_archives_made LABELS package SETUP odd_archives
    COMMAND bash ${here}/make_odd_archives.sh zip ${odd})
  sums_rejects_table(LABELS package REQUIRES odd_archives CHECK ${canonical_check} CASES
    "package_check_rejects_an_archive_out_of_byte_order|not in byte order|${odd}/out-of-order.zip"
    "package_check_rejects_an_archive_with_owners_and_unix_times|keep extra fields|${odd}/extra-fields.zip")
  # Its texts are Windows texts, its manuals plain text.
  sums_test(NAME package_texts_are_windows_texts LABELS package REQUIRES package
    COMMAND bash ${here}/archive_check.sh texts ${SUMS_PACKAGE_FILE})
  sums_rejects_table(LABELS package REQUIRES odd_archives CHECK bash ${here}/archive_check.sh texts CASES
    "package_check_rejects_a_zip_of_unix_texts|top/a top/b end lines with LF alone|${odd}/unix-texts.zip"
    "package_check_rejects_a_zip_with_overstrikes|top/a keep a formatter's overstrikes|${odd}/overstruck.zip")
else()
  sums_test(NAME odd_archives_made LABELS package SETUP odd_archives
    COMMAND bash ${here}/make_odd_archives.sh tar ${odd})
  sums_rejects_table(LABELS package REQUIRES odd_archives CHECK ${canonical_check} CASES
    "package_check_rejects_an_archive_out_of_byte_order|not in byte order|${odd}/out-of-order.tar.gz"
    "package_check_rejects_an_archive_owned_by_another|owned by 1234/1234 not 0/0|${odd}/owned.tar.gz"
    "package_check_rejects_an_archive_with_owner_names|owned by root/root not 0/0|${odd}/named.tar.gz"
    "package_check_rejects_a_gzip_header_with_a_name|its gzip header keeps a file name|${odd}/named-header.tar.gz"
    "package_check_rejects_a_gzip_header_with_a_time|its gzip header keeps a time|${odd}/dated-header.tar.gz")
endif()

# Its programs are static: the archive carries the notice of the C library
# linked into them, whose package is found from the library itself, not
# from the list the archive was made from. A library whose package has no
# notice in it must fail the check: this machine's own libstdc++, which
# every toolchain here finds, and none of the archives' notices names.
set(notices_check bash ${here}/notices_check.sh ${SUMS_PACKAGE_FILE} ${SUMS_ARCHIVE_TOP} ${SUMS_NOTICE_SUFFIX})
set(link_options ${CMAKE_CXX_COMPILER} ${SUMS_PROGRAMS_LINK_OPTIONS})
list(GET SUMS_LINKED_ARCHIVES 0 c_library_archive)
sums_test(NAME package_carries_its_c_library_notice LABELS package REQUIRES package TOOL dpkg-query
  COMMAND ${notices_check} ${c_library_archive} ${link_options})
# Those of what else the toolchain file says is linked in (WebAssembly's
# C++ runtime and the compiler's builtins), each from a package of its own.
set(runtime_archives ${SUMS_LINKED_ARCHIVES})
list(REMOVE_AT runtime_archives 0)
foreach(library IN LISTS runtime_archives)
  string(MAKE_C_IDENTIFIER ${library} name)
  sums_test(NAME package_carries_the_notice_of_${name} LABELS package REQUIRES package TOOL dpkg-query
    COMMAND ${notices_check} ${library} ${link_options})
endforeach()
sums_test(NAME package_check_rejects_an_archive_without_a_library_notice LABELS package REQUIRES package
  TOOL dpkg-query REJECTS "carries no .*/notices/.*, though its programs link"
  COMMAND ${notices_check} libstdc++.a ${CMAKE_CXX_COMPILER})

# The archive as its user meets it, unpacked.
set(unpacked ${checks}/unpacked)
sums_test(NAME package_unpacked LABELS package REQUIRES package SETUP unpacked_package
  COMMAND bash ${harness}/unpack.sh ${SUMS_PACKAGE_FILE} ${unpacked})
# Its README's links all lead inside it; the project's own would not.
set(links_check bash ${here}/links_check.sh ${unpacked}/${SUMS_ARCHIVE_TOP})
sums_test(NAME package_readme_links_lead_inside LABELS package REQUIRES unpacked_package
  COMMAND ${links_check} ${unpacked}/${SUMS_ARCHIVE_TOP}/README.md)
sums_test(NAME links_check_rejects_a_readme_of_the_source LABELS package REQUIRES unpacked_package
  REJECTS "links to PACKAGING.md, which .* does not hold"
  COMMAND ${links_check} ${PROJECT_SOURCE_DIR}/README.md)
set(reports "${SUMS_REPORT_sumsample_${c_library}}" "${SUMS_REPORT_sumcensus}")
list(TRANSFORM reports REPLACE "\n$" "")

# The Windows zip's INSTALL, its commands run in one Command Prompt under
# wine, from where the zip was unpacked; and without the line that enters
# the folder unpacking made.
if(WIN32)
  set(install_text_check bash ${here}/install_text_check.sh windows ${unpacked}/${SUMS_ARCHIVE_TOP})
  sums_test(NAME package_install_text_runs LABELS package REQUIRES unpacked_package
    COMMAND ${install_text_check} ${unpacked}/${SUMS_ARCHIVE_TOP}/INSTALL${SUMS_TEXT_SUFFIX} ${reports} ${CMAKE_CROSSCOMPILING_EMULATOR})
  sums_test(NAME install_texts_made LABELS package SETUP bad_install_texts
    COMMAND bash ${here}/make_bad_install_texts.sh windows ${PROJECT_BINARY_DIR}/INSTALL ${checks}/install-texts)
  sums_test(NAME install_text_check_rejects_commands_run_from_elsewhere LABELS package REQUIRES unpacked_package bad_install_texts
    REJECTS "INSTALL's commands failed in a Command Prompt"
    COMMAND ${install_text_check} ${checks}/install-texts/without-cd ${reports} ${CMAKE_CROSSCOMPILING_EMULATOR})
  # Its manuals speak of Windows, shown failing on manuals of Unix.
  set(windows_manuals_check bash ${here}/windows_manuals_check.sh)
  list(GET reports 0 sampler_report)
  sums_test(NAME package_manuals_speak_of_windows LABELS package REQUIRES unpacked_package
    COMMAND ${windows_manuals_check} ${unpacked}/${SUMS_ARCHIVE_TOP}/doc ${sampler_report})
  sums_test(NAME windows_manuals_check_rejects_manuals_of_unix LABELS package
    REJECTS "sumsample.txt does not show this platform's figures"
    COMMAND ${windows_manuals_check} ${fixtures}/windows-manuals/unix ${sampler_report})
  sums_rejects_table(LABELS package CHECK ${windows_manuals_check} AFTER "${SUMS_REPORT_sumsample_glibc}" CASES
    "windows_manuals_check_rejects_a_unix_shell|paste <\\(sumsample\\)|${fixtures}/windows-manuals/unix"
    "windows_manuals_check_rejects_unix_wording|rand\\(3\\)|${fixtures}/windows-manuals/unix-wording"
    "windows_manuals_check_rejects_a_word_split_across_lines|splits words across lines|${fixtures}/windows-manuals/hyphenated")
  sums_test(NAME install_text_check_rejects_programs_named_with_slashes LABELS package REQUIRES unpacked_package bad_install_texts
    REJECTS "INSTALL's `bin/sumsample.exe` names its program with /"
    COMMAND ${install_text_check} ${checks}/install-texts/with-slashes ${reports} ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()

# A Linux archive's INSTALL, run as written, with the prefix moved; and
# copies of it each with one fault: a command that fails (installing into
# a manuals' directory it never made), no MANPATH, a directory left behind.
if(NOT WIN32 AND NOT SUMS_PROGRAMS_LINKAGE STREQUAL "wasm")
  set(install_text_check bash ${here}/install_text_check.sh unix ${unpacked}/${SUMS_ARCHIVE_TOP})
  sums_test(NAME package_install_text_runs LABELS package REQUIRES unpacked_package TOOL man
    COMMAND ${install_text_check} ${PROJECT_BINARY_DIR}/INSTALL ${checks}/install-text)
  set(texts ${checks}/install-texts)
  sums_test(NAME install_texts_made LABELS package SETUP bad_install_texts
    COMMAND bash ${here}/make_bad_install_texts.sh unix ${PROJECT_BINARY_DIR}/INSTALL ${texts})
  sums_rejects_table(LABELS package REQUIRES unpacked_package bad_install_texts TOOL man CHECK ${install_text_check} CASES
    "install_text_check_rejects_a_command_that_fails|INSTALL's `install -m 644 share/man/man1/sumsample.1.gz .*` failed|${texts}/without-mkdir,${checks}/install-text-without-mkdir"
    "install_text_check_rejects_a_text_without_manpath|INSTALL's commands set no MANPATH with|${texts}/without-manpath,${checks}/install-text-without-manpath"
    "install_text_check_rejects_a_directory_left_behind|left the prefix other than they found it|${texts}/without-rmdir,${checks}/install-text-without-rmdir")
endif()

# WebAssembly's archive: INSTALL's Node.js commands run as written where
# the archive was unpacked, and the page it carries runs both programs in
# a browser.
if(SUMS_PROGRAMS_LINKAGE STREQUAL "wasm")
  set(install_text_check bash ${here}/install_text_check.sh node ${unpacked}/${SUMS_ARCHIVE_TOP})
  sums_test(NAME package_install_text_runs LABELS package REQUIRES unpacked_package
    COMMAND ${install_text_check} ${unpacked}/${SUMS_ARCHIVE_TOP}/INSTALL${SUMS_TEXT_SUFFIX} ${reports})
  set(texts ${checks}/install-texts)
  sums_test(NAME install_texts_made LABELS package SETUP bad_install_texts
    COMMAND bash ${here}/make_bad_install_texts.sh wasi ${PROJECT_BINARY_DIR}/INSTALL ${texts})
  sums_rejects_table(LABELS package REQUIRES unpacked_package bad_install_texts CHECK ${install_text_check} AFTER ${reports} CASES
    "install_text_check_rejects_a_command_that_fails|no-such-runner.mjs bin/sumsample.wasm` failed|${texts}/wrong-runner"
    "install_text_check_rejects_a_text_without_node|gives no node command|${texts}/no-node"
    "install_text_check_rejects_a_command_with_other_output|printed other than sumsample's report|${texts}/other-output")
  page_shows(sumsample "${SUMS_REPORT_sumsample_${c_library}}" sampler_shown)
  page_shows(sumcensus "${SUMS_REPORT_sumcensus}" census_shown)
  sums_test(NAME package_page_runs_both_programs LABELS package REQUIRES unpacked_package TOOL chromium
    COMMAND node ${tests}/page/page_check.mjs ${unpacked}/${SUMS_ARCHIVE_TOP}/page ${checks}/package-page
    sumsample ${sampler_shown} 0 sumcensus ${census_shown} 0)
endif()
