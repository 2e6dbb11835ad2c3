# The source archive.
set(here ${CMAKE_CURRENT_LIST_DIR})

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
set(make_bad_archive bash ${here}/make_bad_source_archive.sh ${SUMS_SOURCE_ARCHIVE})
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
