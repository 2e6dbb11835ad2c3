# The suite's own tools, each failing on what it must: the proof of a
# rejection, the lookup of a tool, the record of the tests CI ran, and the
# record of the build the suite runs in.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(fixtures ${here}/fixtures)
# What reads CTest's JUnit records, as CI does, reads them with xmllint.
set(reads_records TOOL xmllint)

# The proof itself fails on a check that passes, even printing the line,
# and on one that fails for another reason, saying which.
sums_test(NAME rejects_fails_on_a_check_that_passes_or_fails_otherwise LABELS tools
  COMMAND bash ${here}/rejects_check.sh)

# A check that skips its known-bad input proves nothing: the proof fails,
# but where the check skips its good input too, for the same reason (the
# input's name aside), and there it skips. Shown on a check that skips the
# inputs whose names say so.
set(skipping ${fixtures}/checks/skips_as_named.sh)
sums_rejects_table(LABELS tools CHECK bash ${harness}/expect.sh fails "a line never printed" CASES
  "rejects_fails_on_a_skip_with_no_good_input|skipped its known-bad input, and so proves nothing|sh,${skipping},skip-a-bad"
  "rejects_fails_on_a_skip_that_the_good_input_does_not_share|but not its good one \\(status 0\\)|--good,3,sh,${skipping},fine,sh,${skipping},skip-a-bad"
  "rejects_fails_on_a_skip_for_another_reason|for another reason than its good one: skipped: no INPUT of the second kind|--good,3,sh,${skipping},skip-b-good,sh,${skipping},skip-a-bad")
sums_test(NAME rejects_skips_where_the_good_input_skips_alike LABELS tools
  COMMAND bash ${harness}/expect.sh skips "for the same reason" bash ${harness}/expect.sh fails "a line never printed"
  --good 3 sh ${skipping} skip-a-good sh ${skipping} skip-a-bad)

# Its counterpart for a check that must skip fails on a check that does not
# skip, and on one that skips for another reason.
sums_rejects_table(LABELS tools CHECK bash ${harness}/expect.sh skips CASES
  "skips_rejects_a_check_that_does_not_skip|the check did not skip \\(status 0\\)|a reason,true"
  "skips_rejects_a_skip_for_another_reason|skipped, but with no line matching: a reason|a reason,sh,${harness}/skip.sh,another reason")

# The harness: a test whose build lacks what it needs is reported skipped,
# saying why, and not passed; shown on a harness whose skip passes and on
# one whose skip says nothing.
set(harness_check bash ${here}/harness_check.sh)
sums_test(NAME harness_skips_what_a_build_lacks LABELS tools ${reads_records}
  COMMAND ${harness_check} ${harness}/sums_test.cmake ${scratch}/harness)
sums_rejects_table(LABELS tools ${reads_records} CHECK ${harness_check} CASES
  "harness_check_rejects_a_skip_that_passes|needs_a_lacking_fact: run, not notrun|${fixtures}/harness/passing_skip.cmake,${scratch}/harness-passing"
  "harness_check_rejects_a_skip_that_says_no_reason|is not in its command, as CTest records it|${fixtures}/harness/silent_skip.cmake,${scratch}/harness-silent")

# The check that CI ran every test of a build fails on a build where a test
# did not run, and on a build that is not there; a run is recorded only in
# a build, and read only where one was.
set(make_ci_record bash ${here}/make_ci_record.sh)
sums_test(NAME every_test_fixture_made LABELS tools SETUP two_tests
  COMMAND ${make_ci_record} ${fixtures}/two-tests ${scratch}/two-tests-build -- -R test_that_ran)
sums_rejects_table(LABELS tools ${reads_records} CHECK bash ${here}/every_test_ran.sh CASES
  "every_test_check_rejects_a_build_not_made|no such build|check,${scratch}/no-such-build"
  "every_test_record_rejects_a_build_not_made|no build here to record a run of|record,${scratch}/no-such-build"
  "every_test_tools_rejects_a_build_that_ran_nothing|ctest has recorded no run here|tools,${scratch}/no-such-build")
sums_test(NAME every_test_check_rejects_a_test_not_run LABELS tools REQUIRES two_tests ${reads_records}
  REJECTS "no CI step ran 1 of its tests"
  COMMAND bash ${here}/every_test_ran.sh check ${scratch}/two-tests-build)
# A test that ran, but skipped in every build that has it.
sums_test(NAME every_test_skipping_build_made LABELS tools SETUP skipping_build
  COMMAND ${make_ci_record} ${fixtures}/two-tests ${scratch}/skipping-build -DONLY_A_SKIP=ON)
sums_test(NAME every_test_check_rejects_a_test_skipped_everywhere LABELS tools REQUIRES skipping_build ${reads_records}
  REJECTS "1 tests skipped in every build that has them"
  COMMAND bash ${here}/every_test_ran.sh check ${scratch}/skipping-build)

# The lookup that decides whether a check runs or skips: it runs the check
# when the tool is there, skips when neither tool nor package is, and fails
# when the package is installed but the tool not found; a tool named by its
# absolute path is a file, which need not be a program.
sums_test(NAME tool_present_runs_its_check LABELS tools
  COMMAND bash ${harness}/expect.sh prints ran bash ${harness}/require_tool.sh sh dash echo ran)
sums_test(NAME tool_absent_skips_its_check LABELS tools
  COMMAND bash ${harness}/expect.sh skips "^skipped: sums-no-such-tool is not installed \\(Debian package sums-no-such-package\\)$"
  bash ${harness}/require_tool.sh sums-no-such-tool sums-no-such-package true)
sums_test(NAME tool_installed_but_not_found_fails LABELS tools
  REJECTS "is not found, although its package bash is installed"
  COMMAND bash ${harness}/require_tool.sh sums-no-such-tool bash true)
sums_test(NAME tool_file_present_runs_its_check LABELS tools
  COMMAND bash ${harness}/expect.sh prints ran bash ${harness}/require_tool.sh ${harness}/not-a-program.txt sums-no-such-package echo ran)
sums_test(NAME tool_file_absent_skips_its_check LABELS tools
  COMMAND bash ${harness}/expect.sh skips "^skipped: .*/sums-no-such-file is not installed \\(Debian package sums-no-such-package\\)$"
  bash ${harness}/require_tool.sh ${fixtures}/sums-no-such-file sums-no-such-package true)

# The record of the build fails on a file changed after the record, be it
# the first or another, and without a record.
set(changed ${scratch}/changed-build)
sums_test(NAME changed_builds_made LABELS tools SETUP changed_builds
  COMMAND bash ${here}/make_changed_build.sh ${changed} CMakeCache.txt)
sums_test(NAME changed_later_builds_made LABELS tools SETUP changed_builds
  COMMAND bash ${here}/make_changed_build.sh ${scratch}/changed-later first.txt second.txt)
sums_rejects_table(LABELS tools REQUIRES changed_builds CHECK bash ${harness}/build_untouched.sh compare CASES
  "build_untouched_rejects_a_changed_file|changed-build/CMakeCache.txt changed while the suite ran|${changed},${changed}.state"
  "build_untouched_rejects_a_change_to_a_later_file|changed-later/second.txt changed while the suite ran|${scratch}/changed-later,${scratch}/changed-later.state")
# An empty record compares with nothing, and fails; no record at all, as
# where the comparison runs alone, skips it.
sums_test(NAME build_untouched_rejects_an_empty_record LABELS tools REJECTS "the record in .* is empty"
  COMMAND bash ${harness}/build_untouched.sh compare ${changed} ${fixtures}/empty-record.txt)
sums_test(NAME build_untouched_skips_without_a_record LABELS tools
  COMMAND bash ${harness}/expect.sh skips "^skipped: no record in .*: no test of the suite ran before this one$"
  bash ${harness}/build_untouched.sh compare ${changed} ${scratch}/no-such-state.txt)

# The check that no test of a CI run skipped for want of a tool: it passes
# a run where none did, and fails naming the test and the package where
# one skipped that declares a tool this machine lacks.
sums_test(NAME every_test_tools_check_passes_a_run_without_tool_skips LABELS tools REQUIRES two_tests ${reads_records}
  COMMAND bash ${here}/every_test_ran.sh tools ${scratch}/two-tests-build)
sums_test(NAME every_test_tool_skip_build_made LABELS tools SETUP tool_skip_build
  COMMAND ${make_ci_record} ${fixtures}/ci ${scratch}/tool-skip-build -DSKIP_FOR_A_TOOL=ON
  -DREQUIRE_TOOL=${harness}/require_tool.sh)
sums_test(NAME every_test_tools_check_rejects_a_test_skipped_for_a_tool LABELS tools REQUIRES tool_skip_build ${reads_records}
  REJECTS "needs_a_tool: sums-no-such-tool is not installed"
  COMMAND bash ${here}/every_test_ran.sh tools ${scratch}/tool-skip-build)

# CI itself, in a copy of a small project with a table of steps of its own:
# it passes steps and workflows that pass, and fails, naming the step, on a
# step that fails, a workflow whose test fails, and a test that skipped for
# want of a tool the step should have installed; and a step installs what
# its tests declare they need. Run so, it installs nothing, but fails
# naming what it would install; the small project's presets build with make.
set(ci_copy ${scratch}/ci)
sums_test(NAME ci_copy_made LABELS tools SETUP ci_copy
  COMMAND bash ${here}/make_ci_copy.sh ${PROJECT_SOURCE_DIR} ${ci_copy} ${fixtures}/ci)
set(ci_run env SUMS_CI_STEPS=${ci_copy}/steps.txt bash ${ci_copy}/.ci/run)
sums_test(NAME ci_run_passes_steps_that_pass LABELS tools REQUIRES ci_copy TOOL make xmllint
  COMMAND ${ci_run} passes workflow-passes pool-passes)
# Its help, asked from another directory, as a developer may.
sums_test(NAME ci_run_helps_from_another_directory LABELS tools WORKING_DIRECTORY ${scratch}
  COMMAND bash ${PROJECT_SOURCE_DIR}/.ci/run --help)
# A step that runs the tests no earlier run has run, alone in a fresh
# clone, where there is no record of any, runs them all.
sums_test(NAME ci_run_runs_the_unrun_tests_of_a_fresh_build LABELS tools REQUIRES ci_copy TOOL make xmllint
  COMMAND ${ci_run} unrun-fresh)
sums_rejects_table(LABELS tools REQUIRES ci_copy TOOL make xmllint CHECK ${ci_run} CASES
  "ci_run_rejects_a_failing_step|=== fails: failed \\(status 1\\)|passes,fails,after"
  "ci_run_rejects_a_failing_workflow|=== workflow-fails: failed|workflow-fails"
  "ci_run_rejects_a_failing_workflow_among_others|=== pool-fails: failed|pool-fails"
  "ci_run_rejects_a_step_whose_package_is_missing|missing: sums-no-such-package, which|needs-a-package"
  "ci_run_installs_what_a_steps_tests_declare|missing: sums-no-such-package, which|declares-a-tool")
# Behind an installer that counts every package installed, a test that
# declares a tool CI did not install skips, and the step fails naming it.
set(blind_copy ${scratch}/ci-blind)
sums_test(NAME ci_copy_with_a_blind_installer_made LABELS tools SETUP ci_blind_copy
  COMMAND bash ${here}/make_ci_copy.sh ${PROJECT_SOURCE_DIR} ${blind_copy} ${fixtures}/ci ${fixtures}/installers/counts-all-installed)
sums_test(NAME ci_run_rejects_a_test_skipped_for_want_of_a_tool LABELS tools REQUIRES ci_blind_copy ${reads_records}
  REJECTS "needs_a_tool: sums-no-such-tool is not installed"
  COMMAND env SUMS_CI_STEPS=${blind_copy}/steps.txt bash ${blind_copy}/.ci/run lacks-a-tool)

# CI's installer counts a package of another architecture as installed
# only where it is installed for that architecture; shown failing on
# installers that count everything installed, everything missing, or fail
# on another architecture's package without naming it.
set(installer_check bash ${here}/install_packages_check.sh)
sums_test(NAME ci_installer_tells_architectures_apart LABELS tools
  COMMAND ${installer_check} ${PROJECT_SOURCE_DIR}/.ci/install-packages ${fixtures}/fake-dpkg)
sums_rejects_table(LABELS tools CHECK ${installer_check} AFTER ${fixtures}/fake-dpkg CASES
  "installer_check_rejects_one_blind_to_architectures|counts musl-dev:arm64 as installed|${fixtures}/installers/counts-all-installed"
  "installer_check_rejects_one_that_misses_what_is_there|it counts musl-dev as missing|${fixtures}/installers/counts-all-missing"
  "installer_check_rejects_one_that_names_no_package|fails on musl-dev:arm64, but says otherwise|${fixtures}/installers/says-otherwise")

# The options script builds every combination of the build's options: its
# list is checked against the options the build declares, and the check
# fails on a list that never turns the sanitizers on and on one that
# builds a combination twice.
set(combinations_check bash ${here}/combinations_check.sh ${PROJECT_SOURCE_DIR})
sums_test(NAME combinations_cover_every_option LABELS tools COMMAND ${combinations_check})
sums_rejects_table(LABELS tools CHECK ${combinations_check} CASES
  "combinations_check_rejects_a_list_without_the_sanitizers|no combination has -DSUMS_SANITIZE=ON|${fixtures}/combinations/without-sanitizer.txt"
  "combinations_check_rejects_a_combination_built_twice|15 distinct combinations, not 16|${fixtures}/combinations/one-twice.txt")

# Another build of the tree, as the checks that build one make it: without
# the caller's CPPFLAGS, CXXFLAGS and LDFLAGS, unless told to keep them;
# shown failing on a build that kept them and on one that dropped them.
set(other_build_check bash ${here}/other_build_check.sh)
sums_test(NAME other_build_drops_the_callers_flags LABELS tools
  COMMAND ${other_build_check} dropped ${scratch}/other-build-dropped)
sums_test(NAME other_build_keeps_the_callers_flags_when_told LABELS tools
  COMMAND ${other_build_check} kept ${scratch}/other-build-kept --keep-caller-flags)
sums_rejects_table(LABELS tools CHECK ${other_build_check} CASES
  "other_build_check_rejects_flags_kept|the build holds the caller's SUMS_CALLERS_CXXFLAG|dropped,${scratch}/other-build-bad-kept,--keep-caller-flags"
  "other_build_check_rejects_flags_dropped|the build lacks the caller's SUMS_CALLERS_CXXFLAG|kept,${scratch}/other-build-bad-dropped")

# The scripts that read text read it byte for byte, in the C locale: in
# Turkish, whose character ranges take other letters, the harness's check
# and the options' check find what they find in any locale; shown failing
# on a script that reads with a range in the user's locale.
set(in_turkish bash ${here}/in_turkish_locale.sh)
set(turkish TOOL localedef /usr/share/i18n/locales/tr_TR xmllint)
sums_test(NAME harness_check_reads_in_any_locale LABELS tools ${turkish}
  COMMAND ${in_turkish} ${harness_check} ${harness}/sums_test.cmake ${scratch}/harness-turkish)
sums_rejects_table(LABELS tools ${turkish} CHECK ${in_turkish} GOOD true CASES
  "in_turkish_locale_rejects_a_script_that_reads_in_the_users_locale|read \"Sk\", not Skipped|bash,${fixtures}/locale/reads_in_the_users_locale.sh"
  "combinations_check_rejects_a_list_without_the_sanitizers_in_any_locale|no combination has -DSUMS_SANITIZE=ON|bash,${here}/combinations_check.sh,${PROJECT_SOURCE_DIR},${fixtures}/combinations/without-sanitizer.txt"
  "combinations_check_rejects_a_combination_built_twice_in_any_locale|15 distinct combinations, not 16|bash,${here}/combinations_check.sh,${PROJECT_SOURCE_DIR},${fixtures}/combinations/one-twice.txt")
