# The README: both blocks work as they stand, the output it shows is what
# they print, its platform table shows every recorded report; and the
# README check fails on small checkouts with one fault each.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(fixtures ${here}/fixtures)
set(readme_check bash ${here}/readme_check.sh)
set(readme_copy_check bash ${here}/readme_copy_check.sh)
sums_test(NAME readme_blocks LABELS readme SERIAL NEEDS readme_figures git_checkout
  COMMAND ${readme_copy_check} blocks ${PROJECT_SOURCE_DIR} ${checks}/readme)
sums_test(NAME readme_without_googletest LABELS readme SERIAL NEEDS readme_figures git_checkout
  COMMAND ${readme_copy_check} without-googletest ${PROJECT_SOURCE_DIR} ${checks}/no-googletest
  "${SUMS_REPORT_sumsample_glibc}" "${SUMS_REPORT_sumcensus}")
sums_test(NAME readme_check_rejects_other_output LABELS readme REJECTS "shows output that its first block does not print"
  COMMAND ${readme_check} shown ${PROJECT_SOURCE_DIR}/README.md ${fixtures}/readme/other-output.txt)

# The sampler's figures in the platform table, against those recorded
# beside the census's: a README with figures of its own, and a report that
# it does not show, must fail it.
get_cmake_property(variables VARIABLES)
set(sampler_reports "")
foreach(variable IN LISTS variables)
  if(variable MATCHES "^SUMS_REPORT_sumsample_(.+)$")
    list(APPEND sampler_reports "${${variable}}")
  endif()
endforeach()
set(unshown "Iterations: 15000000\nValid sums: 10000000\nProbability: 0.666667\n")
sums_test(NAME readme_platform_figures LABELS readme
  COMMAND bash ${here}/readme_figures_check.sh ${PROJECT_SOURCE_DIR}/README.md ${sampler_reports})
list(JOIN sampler_reports "," reports)
sums_rejects_table(LABELS readme CHECK bash ${here}/readme_figures_check.sh CASES
  "readme_check_rejects_figures_of_its_own|10000001, 0.666667, which no recorded report has|${fixtures}/readme/other-figures.md,${reports}"
  "readme_check_rejects_a_readme_without_figures|has no figures in its platform table|${fixtures}/checkout-without-blocks/README.md,${reports}"
  "readme_check_rejects_a_report_not_shown|10000000, 0.666667 .* is not in the README|${PROJECT_SOURCE_DIR}/README.md,${reports},${unshown}")

# Small checkouts with one fault each, for the checks that copy a tree,
# from one template: a README with two blocks, the output block 1 prints
# ("shown") and an install block, and a project with one test.
set(fakes ${checks}/fakes)
set(builds "cmake -S . -B build && cmake --build build && echo shown")
# Each is made by a setup test of its own, a git checkout but where it
# says NO_CHECKOUT.
function(fake_checkout NAME BLOCK1 BLOCK2 TEST_COMMAND)
  cmake_parse_arguments(PARSE_ARGV 4 fake "NO_CHECKOUT" "UNINSTALL" "FILES")
  # The uninstall removes what the install made, directories too, unless
  # the checkout is one with an uninstall of its own.
  if(NOT fake_UNINSTALL)
    set(fake_UNINSTALL "sudo xargs -d '\\n' rm -f < build/install_manifest.txt && sudo rmdir --ignore-fail-on-non-empty /usr/local/share/${NAME} /usr/local/share /usr/local")
  endif()
  set(checkout --checkout)
  if(fake_NO_CHECKOUT)
    set(checkout "")
  endif()
  sums_test(NAME fake_${NAME}_made LABELS readme SETUP fake_checkouts
    COMMAND bash ${harness}/make_tree.sh ${checkout} --fill NAME=${NAME} --fill "BLOCK1=${BLOCK1}"
    --fill "BLOCK2=${BLOCK2}" --fill "TEST_COMMAND=${TEST_COMMAND}" --fill "UNINSTALL=${fake_UNINSTALL}"
    ${fakes}/${NAME} ${fixtures}/checkout/README.md.in ${fixtures}/checkout/CMakeLists.txt.in ${fake_FILES})
endfunction()
fake_checkout(ctest-passes "${builds}" "echo two" true)
fake_checkout(ctest-fails "${builds}" "echo two" false)
fake_checkout(block2-passes "${builds}" "echo fine" true)
fake_checkout(block2-fails "${builds}" false true)
fake_checkout(block1-fails false "echo two" true NO_CHECKOUT)
# Its block 2 installs elsewhere, which rewrites the manifest the uninstall reads.
fake_checkout(reinstalls "${builds}" "cmake --install build --prefix \"$PWD/elsewhere\"" true)
fake_checkout(installs-nothing "${builds}" "echo two" true FILES ${fixtures}/checkout-installs-nothing/CMakeLists.txt)
# One whose uninstall leaves the directories its install made, and one
# that removes directories that were there before.
fake_checkout(leaves-directories "${builds}" "echo two" true UNINSTALL "sudo xargs -d '\\n' rm -f < build/install_manifest.txt")
fake_checkout(removes-directories "${builds}" "echo two" true UNINSTALL "sudo xargs -d '\\n' rm -f < build/install_manifest.txt && sudo rm -rf /usr/local")
# One that removes a directory its install made, and all that is in it.
fake_checkout(removes-trees "${builds}" "echo two" true
  UNINSTALL "sudo xargs -d '\\n' rm -f < build/install_manifest.txt && sudo rm -rf /usr/local/share/removes-trees && sudo rmdir --ignore-fail-on-non-empty /usr/local/share /usr/local")
fake_checkout(no-install-block "${builds}" "echo two" true FILES ${fixtures}/checkout-without-install-block/README.md)
# One whose project installs nothing, one whose README has no install
# block, and one with no blocks at all.
sums_test(NAME fake_no_blocks_made LABELS readme SETUP fake_checkouts
  COMMAND bash ${harness}/make_tree.sh ${fakes}/no-blocks ${fixtures}/checkout-without-blocks)
sums_test(NAME readme_check_rejects_a_failing_block LABELS readme REQUIRES fake_checkouts
  WORKING_DIRECTORY ${fakes}/block1-fails REJECTS "block 1 failed with status 1"
  COMMAND ${readme_check} run 1 ${fakes}/out.txt)
sums_rejects_table(LABELS readme REQUIRES fake_checkouts WORKING_DIRECTORY ${fakes}/no-blocks CHECK ${readme_check} CASES
  "readme_check_rejects_a_readme_without_blocks|README.md has no block 1|run,1,${fakes}/out.txt"
  "readme_check_rejects_a_readme_that_shows_nothing|shows no output|shown,${fakes}/no-blocks/README.md,${fixtures}/readme/other-output.txt")
sums_rejects_table(LABELS readme REQUIRES fake_checkouts WORKING_DIRECTORY ${fakes} CHECK ${readme_copy_check} CASES
  "readme_check_rejects_tests_that_run_when_off|ctest passed in a build configured without tests|blocks,${fakes}/ctest-passes,${fakes}/ctest-passes-copy"
  "readme_check_rejects_a_suite_that_undoes_the_uninstall|the README's uninstall left|blocks,${fakes}/reinstalls,${fakes}/reinstalls-copy"
  "readme_check_rejects_an_uninstall_that_leaves_directories|the README's uninstall left:.*/share|blocks,${fakes}/leaves-directories,${fakes}/leaves-directories-copy"
  "readme_check_rejects_an_uninstall_that_removes_directories|on a prefix whose directories were there, the README's uninstall left it otherwise|blocks,${fakes}/removes-directories,${fakes}/removes-directories-copy"
  "readme_check_rejects_an_uninstall_that_removes_what_it_did_not_install|the README's uninstall removed .*/put-there-later, which the install did not put there|blocks,${fakes}/removes-trees,${fakes}/removes-trees-copy"
  "readme_check_rejects_an_install_that_installs_nothing|the README's install command installed nothing|blocks,${fakes}/installs-nothing,${fakes}/installs-nothing-copy"
  "readme_check_rejects_a_readme_without_an_install_block|has no install block|blocks,${fakes}/no-install-block,${fakes}/no-install-block-copy"
  "readme_check_rejects_tests_that_fail_otherwise|ctest failed for another reason|blocks,${fakes}/ctest-fails,${fakes}/ctest-fails-copy"
  "readme_check_rejects_other_reports|block 1 did not end with both reports|without-googletest,${fakes}/block2-passes,${fakes}/other-copy,other"
  "readme_check_rejects_tests_that_need_no_googletest|block 2 passed without GoogleTest|without-googletest,${fakes}/block2-passes,${fakes}/passes-copy,shown"
  "readme_check_rejects_a_failure_naming_no_package|block 2 failed, naming no libgtest-dev|without-googletest,${fakes}/block2-fails,${fakes}/fails-copy,shown")

# Copies of a checkout are of the tree as it stands: an uncommitted edit
# and a new file go with it; a tree outside git is refused. (git looks no
# further up than the fakes, whatever checkout holds the build.)
set(edited ${fakes}/edited)
sums_test(NAME copy_tree_takes_edits_and_new_files LABELS readme REQUIRES fake_checkouts
  COMMAND bash ${tests}/tools/copy_tree_check.sh ${fakes}/ctest-passes ${edited})
sums_test(NAME copy_tree_rejects_a_tree_outside_git LABELS readme REQUIRES fake_checkouts REJECTS "is not a git checkout"
  COMMAND env GIT_CEILING_DIRECTORIES=${fakes} bash ${harness}/copy_tree.sh ${fakes}/no-blocks ${fakes}/no-blocks-copy)
