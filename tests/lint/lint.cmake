# The linters: clang-tidy over the programs' and the benchmarks' sources as
# their targets list them, cppcheck, clang-format and shellcheck over every
# tracked source and script; the presets' and the platforms' guards. Each
# also meets a file or a copy it must find fault with.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(fixtures ${here}/fixtures)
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
set(lint bash ${here}/lint_sources.sh)
set(lint_scripts bash ${here}/lint_scripts.sh)
set(findings ${fixtures}/lint)
sums_test(NAME lint_tidy LABELS lint TOOL clang-tidy
  COMMAND ${lint} tidy ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${tidy_sources})
sums_test(NAME lint_tidy_rejects_a_finding LABELS lint TOOL clang-tidy REJECTS "cppcoreguidelines-init-variables"
  COMMAND ${lint} tidy ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${findings}/tidy_finding.cpp)
sums_test(NAME lint_cppcheck LABELS lint NEEDS git_checkout TOOL cppcheck COMMAND ${lint} cppcheck ${PROJECT_SOURCE_DIR})
sums_test(NAME lint_cppcheck_rejects_a_finding LABELS lint TOOL cppcheck REJECTS "arrayIndexOutOfBounds"
  COMMAND ${lint} cppcheck ${PROJECT_SOURCE_DIR} ${findings}/cppcheck_finding.cpp)
sums_test(NAME lint_format LABELS lint NEEDS git_checkout TOOL clang-format COMMAND ${lint} format ${PROJECT_SOURCE_DIR})
sums_test(NAME lint_format_rejects_misformatting LABELS lint TOOL clang-format
  REJECTS "clang-format-violations" COMMAND ${lint} format ${PROJECT_SOURCE_DIR} ${findings}/misformatted.cpp)
sums_test(NAME lint_format_rejects_a_tree_without_sources LABELS lint REQUIRES fake_checkouts REJECTS "no files to check"
  COMMAND ${lint} format ${checks}/fakes/ctest-passes)
sums_test(NAME lint_shellcheck LABELS lint NEEDS git_checkout TOOL shellcheck COMMAND ${lint_scripts} ${PROJECT_SOURCE_DIR})
sums_test(NAME lint_shellcheck_rejects_a_finding LABELS lint TOOL shellcheck REJECTS "SC2086"
  COMMAND ${lint_scripts} ${PROJECT_SOURCE_DIR} ${findings}/unquoted.sh)
# Over a whole checkout, a script is a script without .sh too.
sums_test(NAME lint_scripts_checkout_made LABELS lint SETUP scripts_checkout
  COMMAND bash ${harness}/make_tree.sh --checkout ${checks}/lint/scripts ${findings}/scripts)
sums_test(NAME lint_shellcheck_rejects_a_finding_in_a_script_without_sh LABELS lint TOOL shellcheck
  REQUIRES scripts_checkout REJECTS "^In run line 3:"
  COMMAND ${lint_scripts} ${checks}/lint/scripts)

# Every visible configure preset has its build, test and workflow presets,
# and a workflow builds and tests with its own configure preset's and names
# its CI group: copies of the presets lacking one, with a foreign step, or
# with a workflow in no group, must fail it.
set(presets_check ${CMAKE_COMMAND} -P ${here}/presets_check.cmake)
sums_test(NAME lint_presets LABELS lint
  COMMAND ${CMAKE_COMMAND} -DPRESETS_FILE=${PROJECT_SOURCE_DIR}/CMakePresets.json -P ${here}/presets_check.cmake)
# The copies with one fault each that the lint's checks reject, made from
# the tree as it stands.
sums_test(NAME lint_bad_copies_made LABELS lint SETUP bad_copies
  COMMAND bash ${here}/make_bad_copies.sh ${PROJECT_SOURCE_DIR} ${checks} ${fixtures})
set(copies ${checks}/presets)
sums_rejects_table(LABELS lint REQUIRES bad_copies CHECK ${CMAKE_COMMAND} AFTER -P ${here}/presets_check.cmake CASES
  "lint_presets_rejects_a_missing_build_preset|orphan has no build preset|-DPRESETS_FILE=${copies}/without-build.json"
  "lint_presets_rejects_a_missing_test_preset|orphan has no test preset|-DPRESETS_FILE=${copies}/without-test.json"
  "lint_presets_rejects_a_missing_workflow_preset|orphan has no workflow preset|-DPRESETS_FILE=${copies}/without-workflow.json"
  "lint_presets_rejects_a_foreign_build_step|runs the build preset gcc-release|-DPRESETS_FILE=${copies}/foreign-build.json"
  "lint_presets_rejects_a_workflow_in_no_ci_group|workflow preset orphan names no CI group|-DPRESETS_FILE=${copies}/ungrouped.json")

# Every platform of the presets is in the README's table and
# copies lacking one of each kind must fail it.
sums_test(NAME lint_platforms LABELS lint COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -P ${here}/platforms_check.cmake)
set(copies ${checks}/platforms)
sums_rejects_table(LABELS lint REQUIRES bad_copies CHECK ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} AFTER -P ${here}/platforms_check.cmake CASES
  "lint_platforms_rejects_a_table_without_an_architecture|table names no Debian mipsel|-DREADME=${copies}/without-mipsel/README.md"
  "lint_platforms_rejects_a_table_without_an_archive|no archive for aarch64-linux-musl|-DREADME=${copies}/without-aarch64/README.md")

# CI installs each preset's packages from the toolchain file CMake takes
# for it: a copy of the lookup that follows no inherited toolchain, and a
# cross toolchain that names no googletest, must fail it.
set(packages_check ${CMAKE_COMMAND} -P ${here}/presets_packages_check.cmake)
sums_test(NAME lint_presets_name_their_packages LABELS lint COMMAND ${packages_check})
sums_rejects_table(LABELS lint REQUIRES bad_copies CHECK ${CMAKE_COMMAND} AFTER -P ${here}/presets_packages_check.cmake CASES
  "lint_presets_rejects_a_lookup_that_follows_no_parent|^preset gcc-dpkg-buildflags: CMake takes the toolchain file .*/cmake/dpkg-buildflags.cmake|-DPRESETS_READER=${checks}/presets-packages/presets.cmake"
  "lint_presets_rejects_a_reader_that_carries_packages_to_the_next_preset|asked of all the presets at once, the reader answers otherwise of it than alone|-DPRESETS_READER=${checks}/presets-packages/last-only/presets.cmake"
  "lint_presets_rejects_a_cross_toolchain_without_googletest|^preset cross-without-googletest: .* names no googletest|-DPRESETS_FILE=${checks}/presets-packages/without-googletest/CMakePresets.json")

# The guides describe the tree as it is: every label of this build in
# CONTRIBUTING.md's table, every top directory in the README's layout;
# copies lacking one of each must fail it.
set(docs_check bash ${here}/docs_check.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
sums_test(NAME lint_docs_name_labels_and_directories LABELS lint NEEDS git_checkout COMMAND ${docs_check})
sums_rejects_table(LABELS lint NEEDS git_checkout REQUIRES bad_copies CHECK ${docs_check} CASES
  "docs_check_rejects_a_label_not_described|CONTRIBUTING.md describes no label memcheck|${PROJECT_SOURCE_DIR}/README.md,${checks}/docs/without-memcheck/CONTRIBUTING.md"
  "docs_check_rejects_a_directory_not_laid_out|the README's layout names no page/|${checks}/docs/without-page/README.md")
