# Prints the steps of the workflow preset WORKFLOW, one "TYPE NAME" a line,
# in their order, so that CI can run each with its own parallel level.
#   cmake -DWORKFLOW=ninja-multi-config -P cmake/workflow_steps.cmake
get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(READ ${source_dir}/CMakePresets.json presets_json)
string(JSON count LENGTH "${presets_json}" workflowPresets)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON name GET "${presets_json}" workflowPresets ${index} name)
  if(NOT name STREQUAL WORKFLOW)
    continue()
  endif()
  string(JSON step_count LENGTH "${presets_json}" workflowPresets ${index} steps)
  math(EXPR last_step "${step_count} - 1")
  foreach(step RANGE ${last_step})
    string(JSON type GET "${presets_json}" workflowPresets ${index} steps ${step} type)
    string(JSON step_name GET "${presets_json}" workflowPresets ${index} steps ${step} name)
    # message() writes to standard error; the steps go to standard output.
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${type} ${step_name}")
  endforeach()
  return()
endforeach()
message(FATAL_ERROR "no workflow preset is named ${WORKFLOW}")
