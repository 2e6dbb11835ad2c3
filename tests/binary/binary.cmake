# The programs as built: their ELF or PE properties, the protections they
# take, the draw function the sampler keeps, and memcheck. Each check's
# known-bad cases run on the probes (probes/), which no sanitizer touches.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(fixtures ${here}/fixtures)

# The draw function stays a real, visible function, however main is
# optimized; link-time optimization may make it local to the program and
# fold it into main, as it may any function no other file calls.
set(draw_function_check bash ${here}/draw_function_check.sh)
sums_test(NAME binary_sumsample_draw_function LABELS binary NEEDS symbol_table visible_draw_function
  COMMAND ${draw_function_check} ${CMAKE_NM} $<TARGET_FILE:sumsample>)
sums_test(NAME draw_function_check_rejects_a_program_without LABELS binary NEEDS symbol_table REJECTS "has no visible function"
  COMMAND ${draw_function_check} ${CMAKE_NM} $<TARGET_FILE:sumcensus>)

# A copy of the built sampler with its symbols stripped: no main to read.
set(stripped_sampler ${scratch}/stripped-sumsample${SUMS_PROGRAMS_SUFFIX})
sums_test(NAME binary_stripped_sampler_made LABELS binary SETUP stripped_sampler
  COMMAND ${CMAKE_STRIP} -o ${stripped_sampler} $<TARGET_FILE:sumsample>)

# Code that may be called indirectly begins with endbr64 in every hardened
# x86-64 build: the toolchain takes -fcf-protection, so a build that leaves
# it out fails here.
foreach(program sumsample sumcensus)
  sums_test(NAME binary_${program}_begins_main_with_endbr64 LABELS binary NEEDS endbr64 hardened shipped_programs
    COMMAND bash ${here}/endbr64_check.sh $<TARGET_FILE:${program}> ${CMAKE_OBJDUMP})
endforeach()
sums_rejects_table(LABELS binary NEEDS endbr64_probe CHECK bash ${here}/endbr64_check.sh AFTER ${CMAKE_OBJDUMP} CASES
  "endbr64_check_rejects_a_program_without|does not begin with endbr64|$<TARGET_FILE:no_cf_protection_probe>"
  "endbr64_check_rejects_a_file_that_is_no_program|cannot read it|${harness}/not-a-program.txt")
sums_rejects_table(LABELS binary NEEDS endbr64_probe REQUIRES stripped_sampler
  CHECK bash ${here}/endbr64_check.sh AFTER ${CMAKE_OBJDUMP} CASES
  "endbr64_check_rejects_a_stripped_program|has no symbol main|${stripped_sampler}")

# The programs' protections, as this build promises them: a hardened build's
# are checked as hardened whatever the flag logic says.
set(hardened $<BOOL:${SUMS_HARDEN}>)
macro(target_of name)
  set(${name} $<TARGET_FILE:${name}>)
endmacro()
if(WIN32)
  set(binary_check bash ${here}/pe_check.sh)
  set(binary_check_after ${CMAKE_OBJDUMP} ${CMAKE_NM})
  foreach(program sumsample sumcensus)
    set(binary_${program}_arguments $<TARGET_FILE:${program}> ${hardened})
  endforeach()
  set(pe_after 1,${CMAKE_OBJDUMP},${CMAKE_NM})
  sums_rejects_table(LABELS binary CHECK ${binary_check} CASES
    "binary_check_rejects_an_unhardened_program|lacks the DLL characteristic DYNAMIC_BASE|$<TARGET_FILE:unhardened_probe>,${pe_after}"
    "pe_check_rejects_no_high_entropy_va|lacks the DLL characteristic HIGH_ENTROPY_VA|$<TARGET_FILE:no_high-entropy-va_probe>,${pe_after}"
    "pe_check_rejects_no_nx_compat|lacks the DLL characteristic NX_COMPAT|$<TARGET_FILE:no_nxcompat_probe>,${pe_after}"
    "pe_check_rejects_no_stack_protector|carries no stack protector|$<TARGET_FILE:no_stack_protector_probe>,${pe_after}"
    "pe_check_rejects_a_runtime_dll|which is not the system's|$<TARGET_FILE:imports_runtime_probe>,0,${CMAKE_OBJDUMP},${CMAKE_NM}"
    "pe_check_rejects_a_file_that_is_no_program|is no PE file|${harness}/not-a-program.txt,0,${CMAKE_OBJDUMP},${CMAKE_NM}")
elseif(SUMS_PROGRAMS_LINKAGE STREQUAL "wasm")
  # What a module imports and exports is its whole contract with the
  # runtime: the WASI functions the programs call, and a command's exports.
  set(binary_check node ${here}/wasm_check.mjs)
  set(binary_check_after ${SUMS_PROGRAMS_IMPORTS})
  foreach(program sumsample sumcensus)
    set(binary_${program}_arguments $<TARGET_FILE:${program}>)
  endforeach()
  sums_rejects_table(LABELS binary CHECK ${binary_check} AFTER ${binary_check_after} CASES
    "wasm_check_rejects_another_import|imports wasi_snapshot_preview1.clock_time_get, which|$<TARGET_FILE:asks_the_time_probe>"
    "wasm_check_rejects_a_missing_import|does not import wasi_snapshot_preview1.fd_write|$<TARGET_FILE:exits_0>"
    "wasm_check_rejects_another_export|exports extra, which no WASI runtime needs|$<TARGET_FILE:exports_a_function_probe>"
    "wasm_check_rejects_a_module_that_is_no_command|does not export _start|$<TARGET_FILE:reactor_probe>"
    "wasm_check_rejects_a_file_that_is_no_program|is no WebAssembly module|${harness}/not-a-program.txt")
else()
  # Built with the programs' flags, it shows what this toolchain makes of them.
  add_executable(fortify_probe ${tests}/probes/fortify_probe.cpp)
  sums_build_as_program(fortify_probe)
  # Known apart from the flag logic: a hardened, optimized g++ build on
  # glibc always sends printf through __printf_chk.
  set(fortified_printf 0)
  if(SUMS_HARDEN AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND c_library STREQUAL "glibc"
      AND NOT SUMS_CALLER_FORTIFY_LEVEL STREQUAL "0")
    set(fortified_printf "$<IF:$<CONFIG:Release,RelWithDebInfo,MinSizeRel>,1,0>")
  endif()
  set(binary_check bash ${here}/elf_check.sh)
  set(binary_check_after --nm=${CMAKE_NM} -- ${CMAKE_CROSSCOMPILING_EMULATOR})
  foreach(program sumsample sumcensus)
    set(binary_${program}_arguments $<TARGET_FILE:${program}> --linkage=${SUMS_PROGRAMS_LINKAGE}
      --hardened=${hardened} --fortify-level=${SUMS_FORTIFY_LEVEL} --fortified-printf=${fortified_printf}
      --probe=$<TARGET_FILE:fortify_probe>)
  endforeach()
  foreach(probe needs_libraries_probe no_libraries_probe shared_probe lazy_binding_probe no_relro_probe
      executable_stack_probe unfortified_probe fortified_probe unhardened_probe)
    target_of(${probe})
  endforeach()
  set(table LABELS binary NEEDS binary_format CHECK ${binary_check} AFTER ${binary_check_after})
  sums_rejects_table(${table} CASES
    "binary_check_rejects_an_unhardened_program|is not a position-independent executable|${unhardened_probe},--hardened=1,--probe=${unhardened_probe}"
    "elf_check_rejects_another_library|instead of the C library alone|${needs_libraries_probe}"
    "elf_check_rejects_a_library_in_a_static_program|but a static program needs no library|${shared_probe},--linkage=static-pie"
    "elf_check_rejects_an_interpreter_in_a_static_program|which a static program does without|${no_libraries_probe},--linkage=static-pie"
    "elf_check_rejects_lazy_binding|does not bind immediately|${lazy_binding_probe},--hardened=1,--probe=${lazy_binding_probe}"
    "elf_check_rejects_no_relro|has no GNU_RELRO segment|${no_relro_probe},--hardened=1,--probe=${no_relro_probe}"
    "elf_check_rejects_an_executable_stack|has an executable stack|${executable_stack_probe}"
    "elf_check_rejects_a_probe_that_does_not_run|did not run|${fortified_probe},--fortify-level=2,--probe=${here}/no-such-probe"
    "elf_check_rejects_a_plain_printf_from_gcc_on_glibc|as every hardened, optimized g|${unfortified_probe},--fortified-printf=1"
    "elf_check_rejects_a_file_that_is_no_program|is no ELF file|${harness}/not-a-program.txt"
    "elf_check_rejects_a_missing_property_note|does not carry the property note|$<TARGET_FILE:unmarked_probe>,--linkage=static-pie,--hardened=1,--probe=$<TARGET_FILE:marked_probe>|property_note"
    "elf_check_rejects_another_fortification_level|not the promised 3|${fortified_probe},--fortify-level=3,--probe=${fortified_probe}|fortification_level"
    "elf_check_rejects_a_plain_printf|does not call the fortified printf|${unfortified_probe},--fortify-level=2,--probe=${fortified_probe}|fortified_printf")
  # A program with no GNU_STACK header at all, which most kernels give an
  # executable stack.
  set(no_stack_header ${scratch}/no-stack-header-probe)
  sums_test(NAME elf_program_without_a_stack_header_made LABELS binary NEEDS binary_format SETUP no_stack_header
    COMMAND sh ${here}/make_bad_elf.sh ${fortified_probe} ${no_stack_header})
  sums_rejects_table(${table} REQUIRES no_stack_header CASES
    "elf_check_rejects_a_program_without_a_stack_header|has no GNU_STACK header|${no_stack_header}")
endif()
foreach(program sumsample sumcensus)
  sums_test(NAME binary_${program} LABELS binary NEEDS binary_format shipped_programs
    COMMAND ${binary_check} ${binary_${program}_arguments} ${binary_check_after})
endforeach()
# What the programs' checks are told of a hardened build must reject an
# unhardened program: told otherwise, they would pass one.
if(WIN32)
  set(unhardened_as_promised $<TARGET_FILE:unhardened_probe> ${hardened})
  set(unhardened_found "lacks the DLL characteristic DYNAMIC_BASE")
else()
  set(unhardened_as_promised ${unhardened_probe} --hardened=${hardened} --probe=${unhardened_probe})
  set(unhardened_found "is not a position-independent executable")
endif()
sums_test(NAME binary_check_as_promised_rejects_an_unhardened_program LABELS binary NEEDS protections_shown binary_format hardened
  REJECTS "${unhardened_found}"
  COMMAND ${binary_check} ${unhardened_as_promised} ${binary_check_after})

# Under valgrind, the programs as shipped leak nothing and read nothing
# unset; valgrind sees allocations through a malloc it preloads, which a
# static program never loads: there it finds the read, not the leak.
foreach(program sumsample sumcensus)
  sums_test(NAME memcheck_${program} LABELS memcheck NEEDS native_run shipped_programs TOOL valgrind
    COMMAND bash ${here}/memcheck.sh $<TARGET_FILE:${program}>)
endforeach()
set(memory_error_found "definitely lost")
if(SUMS_PROGRAMS_LINKAGE STREQUAL "static-pie")
  set(memory_error_found "depends on uninitialised value")
endif()
# A skip of a known-bad program stands only where the census skips alike.
set(memcheck_good GOOD $<TARGET_FILE:sumcensus>)
sums_rejects_table(LABELS memcheck NEEDS native_run TOOL valgrind CHECK bash ${here}/memcheck.sh ${memcheck_good} CASES
  "memcheck_rejects_a_memory_error|${memory_error_found}|$<TARGET_FILE:memory_error>"
  "memcheck_rejects_a_failing_program|failed under valgrind with status 3|$<TARGET_FILE:exits_3>")
# An instruction valgrind cannot decode skips the check, where the program
# runs without valgrind; one that no processor runs fails it.
sums_test(NAME memcheck_skips_an_instruction_valgrind_cannot_decode LABELS memcheck
  NEEDS native_run illegal_instruction_probes TOOL valgrind
  COMMAND bash ${harness}/expect.sh skips "valgrind cannot decode an instruction of .*, which runs on this processor"
  bash ${here}/memcheck.sh $<TARGET_FILE:undecodable_probe>)
sums_rejects_table(LABELS memcheck NEEDS native_run illegal_instruction_probes TOOL valgrind
  CHECK bash ${here}/memcheck.sh ${memcheck_good} CASES
  "memcheck_rejects_an_illegal_instruction|stops on an illegal instruction without valgrind too|$<TARGET_FILE:illegal_probe>")

# What the caller's flags say of fortification, read as the compiler reads
# them: the last -D or -U decides, in -Wp and -Xpreprocessor too; shown
# failing on a reading that ignores a later -U.
sums_test(NAME binary_caller_flags_read_as_the_compiler_reads_them LABELS binary
  COMMAND ${CMAKE_COMMAND} -DMODULE=${PROJECT_SOURCE_DIR}/cmake/caller_flags.cmake -P ${here}/caller_flags_check.cmake)
sums_test(NAME caller_flags_check_rejects_a_later_undefine_ignored LABELS binary
  REJECTS "-U_FORTIFY_SOURCE\": level 3, optimized ON"
  COMMAND ${CMAKE_COMMAND} -DMODULE=${fixtures}/caller_flags/ignores_undefine.cmake -P ${here}/caller_flags_check.cmake)
