# Reading JSON with CMake's string(JSON), for the readers of the presets
# and of CTest's records.

# The items of the JSON array at the path given after `out_var` in `json`,
# each as JSON text (a string item as its bare value), as a CMake list;
# none where there is no array there.
function(json_items json out_var)
  set(items "")
  string(JSON count ERROR_VARIABLE none LENGTH "${json}" ${ARGN})
  if(NOT none AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(JSON item GET "${json}" ${ARGN} ${index})
      string(REPLACE ";" "\\;" item "${item}")
      list(APPEND items "${item}")
    endforeach()
  endif()
  set(${out_var} "${items}" PARENT_SCOPE)
endfunction()
