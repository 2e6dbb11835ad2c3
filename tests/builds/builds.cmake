# Builds of copies of the tree, each made as a user would make it: programs
# the same bytes from two paths and with the other compiler, a configure
# with no build type a Release build, a caller's fortification level kept.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(program_files $<TARGET_FILE_NAME:sumsample>,$<TARGET_FILE_NAME:sumcensus>)
set(reproducible_types ${CMAKE_BUILD_TYPE} RelWithDebInfo)
list(REMOVE_DUPLICATES reproducible_types)
set(reproducible_check bash ${here}/reproducible_check.sh ${PROJECT_SOURCE_DIR})
sums_test(NAME reproducible_programs LABELS reproducible SERIAL NEEDS git_checkout
  COMMAND ${reproducible_check} ${checks}/reproducible ${CMAKE_CXX_COMPILER} ${program_files} ${reproducible_types}
  -- ${platform_arguments})
# And with the other compiler the build offers, as a build of its own would.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(other_compiler clang++)
else()
  set(other_compiler g++)
endif()
sums_test(NAME reproducible_programs_other_compiler LABELS reproducible SERIAL NEEDS git_checkout TOOL ${other_compiler}
  COMMAND ${reproducible_check} ${checks}/reproducible-${other_compiler} ${other_compiler} ${program_files}
  ${reproducible_types})
# And with a distribution's link-time optimization and debug information,
# as its reproducibility check builds them: the link compiles again.
sums_test(NAME reproducible_programs_with_lto LABELS reproducible SERIAL NEEDS git_checkout gcc_lto lto_path_maps
  COMMAND ${reproducible_check} ${lto_checks}/reproducible-lto ${CMAKE_CXX_COMPILER} ${program_files} RelWithDebInfo
  -- "-DCMAKE_CXX_FLAGS=-O2 -flto=auto -ffat-lto-objects -g" -DCMAKE_EXE_LINKER_FLAGS=-flto=auto ${platform_arguments})
sums_rejects_table(LABELS reproducible CHECK bash ${harness}/same_bytes.sh $<TARGET_FILE:sumsample> CASES
  "reproducible_check_rejects_different_programs|differ|$<TARGET_FILE:sumcensus>"
  "same_bytes_rejects_an_empty_file|missing or empty|${here}/no-such-file")
# A random build ID makes every link differ; a compiler that is not there
# builds nothing.
sums_test(NAME reproducible_check_rejects_random_build_ids LABELS reproducible SERIAL NEEDS git_checkout REJECTS "differ"
  COMMAND ${reproducible_check} ${checks}/random-ids ${CMAKE_CXX_COMPILER} $<TARGET_FILE_NAME:sumsample> Release
  -- -DCMAKE_EXE_LINKER_FLAGS=-Wl,--build-id=uuid ${platform_arguments})
sums_test(NAME reproducible_check_rejects_a_failed_build LABELS reproducible NEEDS git_checkout REJECTS "could not build"
  COMMAND ${reproducible_check} ${checks}/no-compiler /nonexistent/c++ $<TARGET_FILE_NAME:sumsample> Release)

# Apart from the flag logic: a configure with no build type is a Release
# build, and so, with g++ on glibc, one whose printf is the fortified one.
set(default_build_check bash ${here}/default_build_check.sh ${PROJECT_SOURCE_DIR})
set(sampler_file $<TARGET_FILE_NAME:sumsample>)
sums_test(NAME binary_default_build_is_release LABELS binary SERIAL
  COMMAND ${default_build_check} ${checks}/default-build ${CMAKE_CXX_COMPILER} ${default_build_fortified}
  ${sampler_file} ${CMAKE_NM} ${platform_arguments})
sums_test(NAME default_build_check_rejects_a_debug_build LABELS binary SERIAL REJECTS "made a Debug build, not Release"
  COMMAND ${default_build_check} ${checks}/debug-build ${CMAKE_CXX_COMPILER} ${default_build_fortified}
  ${sampler_file} ${CMAKE_NM} -DCMAKE_BUILD_TYPE=Debug ${platform_arguments})
sums_test(NAME default_build_check_rejects_a_plain_printf LABELS binary SERIAL NEEDS fortified_default_build
  REJECTS "does not call __printf_chk"
  COMMAND ${default_build_check} ${checks}/unhardened-build ${CMAKE_CXX_COMPILER} 1 ${sampler_file} ${CMAKE_NM}
  -DSUMS_HARDEN=OFF ${platform_arguments})
sums_test(NAME default_build_check_rejects_a_failed_build LABELS binary REJECTS "could not configure and build"
  COMMAND ${default_build_check} ${checks}/no-compiler-build /nonexistent/c++ 0 ${sampler_file} ${CMAKE_NM})

# A caller's fortification level, given in CPPFLAGS at the first configure,
# is the programs' and the binary check's.
set(fortify_level_check bash ${here}/fortify_level_check.sh ${PROJECT_SOURCE_DIR})
sums_test(NAME binary_caller_fortify_level_is_kept LABELS binary SERIAL NEEDS fortify_level_3
  COMMAND ${fortify_level_check} ${checks}/fortify-3 ${CMAKE_CXX_COMPILER} 3 3 ${platform_arguments})
sums_test(NAME fortify_level_check_rejects_another_level LABELS binary SERIAL NEEDS fortify_level_3
  REJECTS "not -D_FORTIFY_SOURCE=3" COMMAND ${fortify_level_check} ${checks}/fortify-1 ${CMAKE_CXX_COMPILER} 3 1 ${platform_arguments})
# A build whose binary check expects another linkage than the programs have.
sums_test(NAME fortify_level_check_rejects_failing_binary_checks LABELS binary SERIAL NEEDS fortify_level_3
  REJECTS "which a static program does without"
  COMMAND ${fortify_level_check} ${checks}/fortify-static ${CMAKE_CXX_COMPILER} 3 3 -DSUMS_PROGRAMS_LINKAGE=static-pie ${platform_arguments})
sums_test(NAME fortify_level_check_rejects_a_failed_configure LABELS binary NEEDS fortify_level_3
  REJECTS "could not configure" COMMAND ${fortify_level_check} ${checks}/fortify-none /nonexistent/c++ 3)
