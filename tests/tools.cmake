# The suite's own tools, each failing on what it must: the proof of a
# rejection, the lookup of a tool, the record of the tests CI ran, and the
# record of the build the suite runs in.
# Reads: here, scratch, fixtures.

# The proof itself fails on a check that passes, even printing the line,
# and on one that fails for another reason, saying which.
sums_test(NAME rejects_fails_on_a_check_that_passes_or_fails_otherwise LABELS tools
  COMMAND bash -c "bash \"$0\" 'accepted a known-bad input' bash \"$0\" expected echo expected &&
    bash \"$0\" 'but with no line matching' bash \"$0\" 'no such line' false" ${here}/rejects.sh)

# The check that CI ran every test of a build fails on a build where a test
# did not run, and on a build that is not there.
sums_test(NAME every_test_fixture_made LABELS tools SETUP two_tests
  COMMAND bash -c "rm -rf \"$1\" && cmake -S \"$2\" -B \"$1\" >/dev/null &&
    ctest --test-dir \"$1\" -R test_that_ran >/dev/null && exec bash \"$0\" record \"$1\""
  ${here}/every_test_ran.sh ${scratch}/two-tests-build ${fixtures}/two-tests)
sums_rejects_table(LABELS tools CHECK bash ${here}/every_test_ran.sh CASES
  "every_test_check_rejects_a_build_not_made|no such build|check,${scratch}/no-such-build"
  "every_test_record_rejects_a_build_that_ran_nothing|ctest has run nothing here|record,${scratch}/no-such-build")
sums_test(NAME every_test_check_rejects_a_test_not_run LABELS tools REQUIRES two_tests REJECTS "test_that_did_not"
  COMMAND bash ${here}/every_test_ran.sh check ${scratch}/two-tests-build)

# The lookup that decides whether a check runs or skips: it runs the check
# when the tool is there, skips when neither tool nor package is, and fails
# when the package is installed but the tool not found.
sums_test(NAME tool_present_runs_its_check LABELS tools
  COMMAND bash -c "out=$(bash \"$0\" sh dash echo ran) && [ \"$out\" = ran ]" ${here}/require_tool.sh)
sums_test(NAME tool_absent_skips_its_check LABELS tools
  COMMAND bash -c "out=$(bash \"$0\" sums-no-such-tool sums-no-such-package true)
    status=$?
    echo \"$out\"
    [ $status -eq 77 ] && [ \"$out\" = 'skipped: sums-no-such-tool is not installed (Debian package sums-no-such-package)' ]"
    ${here}/require_tool.sh)
sums_test(NAME tool_installed_but_not_found_fails LABELS tools
  REJECTS "is not found, although its package bash is installed"
  COMMAND bash ${here}/require_tool.sh sums-no-such-tool bash true)

# The record of the build fails on a file changed after the record, be it
# the first or another, and without a record.
set(changed ${scratch}/changed-build)
sums_test(NAME build_untouched_rejects_a_changed_file LABELS tools
  REJECTS "changed-build/CMakeCache.txt changed while the suite ran"
  COMMAND bash -c "mkdir -p \"$1\" && echo before >\"$1/CMakeCache.txt\" &&
    bash \"$0\" record \"$1\" \"$1.state\" CMakeCache.txt && echo after >\"$1/CMakeCache.txt\" &&
    exec bash \"$0\" compare \"$1\" \"$1.state\"" ${here}/build_untouched.sh ${changed})
sums_test(NAME build_untouched_rejects_a_change_to_a_later_file LABELS tools
  REJECTS "changed-later/second.txt changed while the suite ran"
  COMMAND bash -c "mkdir -p \"$1\" && echo before | tee \"$1/first.txt\" >\"$1/second.txt\" &&
    bash \"$0\" record \"$1\" \"$1.state\" first.txt second.txt && echo after >\"$1/second.txt\" &&
    exec bash \"$0\" compare \"$1\" \"$1.state\"" ${here}/build_untouched.sh ${scratch}/changed-later)
sums_test(NAME build_untouched_rejects_no_record LABELS tools REJECTS "no record in"
  COMMAND bash ${here}/build_untouched.sh compare ${changed} ${scratch}/no-such-state.txt)
