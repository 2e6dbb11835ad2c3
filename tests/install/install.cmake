# The manual pages and the installed tree: the pages render cleanly, and a
# plain install puts down exactly its files, whose programs run and print
# what the built ones do. Each fault the install check can find is shown on
# a tree with that fault alone.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(fixtures ${here}/fixtures)

foreach(page sumsample sumcensus)
  sums_test(NAME man_page_${page} LABELS man TOOL man
    COMMAND bash ${here}/man_check.sh ${PROJECT_BINARY_DIR}/man/${page}.1)
endforeach()
sums_rejects_table(LABELS man TOOL man CHECK bash ${here}/man_check.sh GOOD ${PROJECT_BINARY_DIR}/man/sumsample.1 CASES
  "man_check_rejects_a_bad_page|SUMS_NO_SUCH_MACRO|${fixtures}/bad.1"
  "man_check_rejects_a_missing_page|could not render|${scratch}/no-such-page.1")

# The release's date, as the pages and the changelog show it. The check
# fails on a date converted otherwise than it expects, and on a table that
# leaves a month or a weekday unnamed.
sums_test(NAME release_date LABELS release COMMAND ${CMAKE_COMMAND} -P ${here}/release_date_check.cmake)
sums_test(NAME release_date_check_rejects_another_conversion LABELS release REJECTS "got 1798588800 and"
  COMMAND ${CMAKE_COMMAND} "-DCASES=2026-12-30|1798588801|Wed, 30 Dec 2026 00:00:00 +0000"
  -P ${here}/release_date_check.cmake)
sums_test(NAME release_date_check_rejects_an_unnamed_month LABELS release REJECTS "no case names Jan"
  COMMAND ${CMAKE_COMMAND} "-DCASES=2026-12-30|1798588800|Wed, 30 Dec 2026 00:00:00 +0000"
  -P ${here}/release_date_check.cmake)

# Those whose fault is in sumcensus hold no sumsample, slow under an emulator.
set(program_dir $<TARGET_FILE_DIR:sumsample>)
set(census bin/sumcensus${SUMS_PROGRAMS_SUFFIX})
set(installed_but_sampler ${installed_files})
list(REMOVE_ITEM installed_but_sampler bin/sumsample${SUMS_PROGRAMS_SUFFIX})
list(JOIN installed_files "," all)
list(JOIN installed_but_sampler "," but_sampler)
set(check bash ${here}/install_check.sh check)
set(trees ${scratch}/bad-trees)
set(after -- ${SUMS_PROGRAMS_RUNNER})
sums_rejects_table(LABELS install REQUIRES bad_trees CHECK ${check} AFTER ${after} CASES
  "install_check_rejects_a_missing_file|missing share/doc/sums/copyright|${trees}/missing,${program_dir},0,${all}"
  "install_check_rejects_a_stray_file|holds share/doc/sums/stray.txt|${trees}/extra,${program_dir},0,${all}"
  "install_check_rejects_no_tree|no such directory|${trees}/none,${program_dir},0,${all}"
  "install_check_rejects_a_program_not_executable|${census} is not executable|${trees}/not-executable,${program_dir},0,${but_sampler}"
  "install_check_rejects_a_program_that_prints_nothing|${census} printed nothing|${trees}/silent,${program_dir},0,${but_sampler}"
  "install_check_rejects_a_program_that_fails|${census} failed with status 3|${trees}/failing,${program_dir},0,${but_sampler}"
  "install_check_rejects_a_program_with_other_output|${census} prints other than the built|${trees}/other-output,${program_dir},0,${but_sampler}")
# Only the page's case renders pages, which needs man.
sums_rejects_table(LABELS install REQUIRES bad_trees TOOL man CHECK ${check} AFTER ${after} CASES
  "install_check_rejects_a_page_that_does_not_render|sumcensus.1.gz does not render cleanly|${trees}/bad-page,${program_dir},1,${but_sampler}")

# Installs a component at a time, every one that a plain install puts
# down: registered once the whole project is read, so that an install rule
# written after this directory is among them.
function(register_install_tests here scratch fixtures installed_files)
  get_cmake_property(components COMPONENTS)
  list(REMOVE_ITEM components archive)
  list(JOIN components "," components)
  set(build ${PROJECT_BINARY_DIR} "$<CONFIG>" $<TARGET_FILE_DIR:sumsample> ${components})
  sums_test(NAME install LABELS install
    COMMAND bash ${here}/install_check.sh install ${build} ${installed_files} -- ${SUMS_PROGRAMS_RUNNER})
  sums_test(NAME install_check_bad_trees LABELS install SETUP bad_trees
    COMMAND bash ${here}/make_bad_trees.sh ${build} ${scratch}/bad-trees
    $<TARGET_FILE:exits_0> $<TARGET_FILE:exits_3> $<TARGET_FILE:prints_other> ${fixtures}/bad.1)
endfunction()
cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL register_install_tests
  [[${here}]] [[${scratch}]] [[${fixtures}]] [[${installed_files}]])")
