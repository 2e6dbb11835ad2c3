# The one reader of CMakePresets.json (the tree's, or PRESETS_FILE's):
# included, its functions answer what a check asks of the presets; run, it
# prints one answer, a line each:
#   cmake -DPRINT=workflows [-DGROUP=cross] -P cmake/presets.cmake
#       the workflow presets, or those of one CI group, "PRESET GROUP"
#   cmake -DPRINT=steps -DWORKFLOW=ninja-multi-config -P cmake/presets.cmake
#       a workflow's steps, "TYPE NAME", in their order
#   cmake -DPRINT=configures [-DPRESETS="cross-arm64;windows" | -DGROUP=cross] -P cmake/presets.cmake
#       each configure preset of those named, of a CI group's workflows or
#       of every workflow, its own or inherited fields, tab-separated:
#       "PRESET BINARY_DIR GENERATOR TOOLCHAIN LIBC6 PACKAGES"; BINARY_DIR
#       is relative to the source directory where it lies in it, TOOLCHAIN
#       has ${sourceDir} expanded; LIBC6 is "ARCH DIR" where
#       its package needs that libc6 unpacked, PACKAGES the Debian packages
#       its toolchain file names in SUMS_PACKAGES, space-separated; a field
#       it has none of is empty
cmake_minimum_required(VERSION 3.25)
if(NOT PRESETS_FILE)
  get_filename_component(PRESETS_FILE ${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json ABSOLUTE)
endif()
# ${sourceDir}: the presets file's directory, or PRESETS_SOURCE_DIR for a
# copy of the file kept elsewhere.
set(presets_source_dir "${PRESETS_SOURCE_DIR}")
if(NOT presets_source_dir)
  get_filename_component(presets_source_dir ${PRESETS_FILE} DIRECTORY)
endif()
file(READ ${PRESETS_FILE} presets_json)
include(${CMAKE_CURRENT_LIST_DIR}/json.cmake)

# The entries of the array `kind` (configurePresets, workflowPresets...),
# each as a JSON text.
function(preset_entries kind out_var)
  json_items("${presets_json}" entries ${kind})
  set(${out_var} "${entries}" PARENT_SCOPE)
endfunction()

# The presets' JSON text `json` with `entry` appended to its array `kind`,
# for copies of the presets that hold one fault.
function(presets_appended json kind entry out_var)
  string(JSON count LENGTH "${json}" ${kind})
  string(JSON updated SET "${json}" ${kind} ${count} "${entry}")
  set(${out_var} "${updated}" PARENT_SCOPE)
endfunction()

# The entry of the `kind` preset `name`.
function(preset_entry kind name out_var)
  preset_entries(${kind} entries)
  foreach(entry IN LISTS entries)
    string(JSON this GET "${entry}" name)
    if(this STREQUAL name)
      set(${out_var} "${entry}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no ${kind} entry is named ${name}")
endfunction()

# The names of the `kind` presets that are not hidden.
function(visible_presets kind out_var)
  preset_entries(${kind} entries)
  set(names "")
  foreach(entry IN LISTS entries)
    string(JSON hidden ERROR_VARIABLE none GET "${entry}" hidden)
    if(NOT hidden STREQUAL "ON" AND NOT hidden STREQUAL "true")
      string(JSON name GET "${entry}" name)
      list(APPEND names ${name})
    endif()
  endforeach()
  set(${out_var} "${names}" PARENT_SCOPE)
endfunction()

# The names of the `kind` presets whose entry holds `value` at the JSON
# path given after it: the build or test presets of a configure preset
# (configurePreset), the workflows of a CI group (vendor sums ci-group).
function(presets_where kind value out_var)
  preset_entries(${kind} entries)
  set(names "")
  foreach(entry IN LISTS entries)
    string(JSON this ERROR_VARIABLE none GET "${entry}" ${ARGN})
    if(NOT none AND this STREQUAL value)
      string(JSON name GET "${entry}" name)
      list(APPEND names ${name})
    endif()
  endforeach()
  set(${out_var} "${names}" PARENT_SCOPE)
endfunction()

# The CI group a workflow preset names, or nothing where it names none.
function(ci_group_of workflow out_var)
  preset_entry(workflowPresets ${workflow} entry)
  string(JSON group ERROR_VARIABLE none GET "${entry}" vendor sums ci-group)
  if(none)
    set(group "")
  endif()
  set(${out_var} "${group}" PARENT_SCOPE)
endfunction()

# A workflow preset's steps, each "TYPE NAME", in their order.
function(workflow_steps workflow out_var)
  preset_entry(workflowPresets ${workflow} entry)
  set(steps "")
  json_items("${entry}" items steps)
  foreach(step IN LISTS items)
    string(JSON type GET "${step}" type)
    string(JSON name GET "${step}" name)
    list(APPEND steps "${type} ${name}")
  endforeach()
  set(${out_var} "${steps}" PARENT_SCOPE)
endfunction()

# The field `field` of the configure preset `name`, its own or inherited
# (the first parent that has it); nothing where none has it.
function(inherited_field name field out_var)
  set(${out_var} "" PARENT_SCOPE)
  preset_entry(configurePresets ${name} entry)
  string(JSON value ERROR_VARIABLE none GET "${entry}" ${field})
  if(NOT none)
    set(${out_var} "${value}" PARENT_SCOPE)
    return()
  endif()
  string(JSON parents ERROR_VARIABLE none GET "${entry}" inherits)
  if(none)
    return()
  endif()
  # One parent is a string, several an array.
  if(NOT parents MATCHES "^\\[")
    set(parents "[\"${parents}\"]")
  endif()
  json_items("${parents}" parents)
  foreach(parent IN LISTS parents)
    inherited_field(${parent} ${field} value)
    if(NOT value STREQUAL "")
      set(${out_var} "${value}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The toolchain file of the configure preset `name`, its own or inherited,
# with ${sourceDir} expanded; nothing where it has none.
function(preset_toolchain name out_var)
  inherited_field(${name} toolchainFile toolchain)
  string(REPLACE "\${sourceDir}" "${presets_source_dir}" toolchain "${toolchain}")
  set(${out_var} "${toolchain}" PARENT_SCOPE)
endfunction()

# What a toolchain file sets, in this function's scope alone: the Debian
# packages it needs, and the architecture and directory of the libc6 its
# package needs unpacked ("ARCH DIR"; nothing where it needs none).
function(toolchain_needs toolchain packages_var libc6_var)
  unset(SUMS_PACKAGES)
  unset(SUMS_DEBIAN_ARCHITECTURE)
  unset(SUMS_DEBIAN_PACKAGE_REFUSAL)
  unset(SUMS_DEBIAN_LIBC6_DIR)
  include(${toolchain})
  set(${packages_var} ${SUMS_PACKAGES} PARENT_SCOPE)
  set(${libc6_var} "" PARENT_SCOPE)
  if(SUMS_DEBIAN_LIBC6_DIR AND NOT SUMS_DEBIAN_PACKAGE_REFUSAL)
    set(${libc6_var} "${SUMS_DEBIAN_ARCHITECTURE} ${SUMS_DEBIAN_LIBC6_DIR}" PARENT_SCOPE)
  endif()
endfunction()

if(NOT DEFINED PRINT)
  return()
endif()

# Prints each of `lines` on a line of its own: message() writes to
# standard error, and the answers go to standard output.
function(print_lines)
  foreach(line IN LISTS ARGN)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${line}")
  endforeach()
endfunction()

if(DEFINED GROUP)
  presets_where(workflowPresets "${GROUP}" PRESETS vendor sums ci-group)
endif()
if(PRINT STREQUAL "workflows")
  if(NOT DEFINED GROUP)
    visible_presets(workflowPresets PRESETS)
  endif()
  foreach(workflow IN LISTS PRESETS)
    ci_group_of(${workflow} group)
    print_lines("${workflow} ${group}")
  endforeach()
elseif(PRINT STREQUAL "steps")
  workflow_steps(${WORKFLOW} steps)
  print_lines(${steps})
elseif(PRINT STREQUAL "configures")
  if(NOT DEFINED PRESETS)
    visible_presets(workflowPresets PRESETS)
  endif()
  foreach(name IN LISTS PRESETS)
    # The build directory, from the source directory where it lies in it,
    # as CI's commands name it.
    inherited_field(${name} binaryDir binary_dir)
    string(REPLACE "\${sourceDir}/" "" binary_dir "${binary_dir}")
    string(REPLACE "\${presetName}" "${name}" binary_dir "${binary_dir}")
    inherited_field(${name} generator generator)
    preset_toolchain(${name} toolchain)
    set(packages "")
    set(libc6 "")
    if(toolchain)
      toolchain_needs(${toolchain} packages libc6)
    endif()
    list(JOIN packages " " packages)
    print_lines("${name}\t${binary_dir}\t${generator}\t${toolchain}\t${libc6}\t${packages}")
  endforeach()
else()
  message(FATAL_ERROR "no answer named ${PRINT}: workflows, steps or configures")
endif()
