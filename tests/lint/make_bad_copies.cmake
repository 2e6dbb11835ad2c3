# Makes, in DEST, copies of the tree's presets, guides and presets reader,
# each with one fault, for the lint's checks to reject:
#   cmake -DSOURCE=TREE -DDEST=DIR -DFIXTURES=DIR -P make_bad_copies.cmake
#   presets/          the presets with an orphan configure preset lacking its
#                     build, test or workflow preset, with a foreign build
#                     step, or with a workflow in no CI group
#   platforms/        a README table without mipsel or the aarch64 archive
#   presets-packages/ a reader that follows no parent preset, one that
#                     answers the last preset's packages alone, and presets
#                     with a cross toolchain that names no googletest
#   docs/             a CONTRIBUTING without the memcheck label, a README
#                     layout without page/
# Fails where a fault could not be put in, so that no copy stays good.
cmake_minimum_required(VERSION 3.25)
set(PRESETS_FILE ${SOURCE}/CMakePresets.json)
include(${SOURCE}/cmake/presets.cmake)

# Writes `file` with `text`, `what` replaced by `with` (a regular expression
# where `how` is REGEX), failing where `text` has no `what`.
function(write_altered file text how what with)
  if(how STREQUAL "REGEX")
    string(REGEX REPLACE "${what}" "${with}" altered "${text}")
  else()
    string(REPLACE "${what}" "${with}" altered "${text}")
  endif()
  if(altered STREQUAL text)
    message(FATAL_ERROR "make_bad_copies: no ${what} to alter for ${file}")
  endif()
  file(WRITE ${DEST}/${file} "${altered}")
endfunction()

# The presets with an orphan, and with the entries given after `file`
# appended, each "KIND ENTRY".
function(write_presets file)
  presets_appended("${presets_json}" configurePresets [=[{"name": "orphan", "inherits": "gcc"}]=] copy)
  foreach(kind_entry IN LISTS ARGN)
    string(REGEX MATCH "^[A-Za-z]+" kind "${kind_entry}")
    string(REGEX REPLACE "^[A-Za-z]+ " "" entry "${kind_entry}")
    presets_appended("${copy}" ${kind} "${entry}" copy)
  endforeach()
  file(WRITE ${DEST}/presets/${file} "${copy}")
endfunction()
set(build [=[buildPresets {"name": "orphan", "configurePreset": "orphan"}]=])
set(test [=[testPresets {"name": "orphan", "configurePreset": "orphan"}]=])
write_presets(without-build.json "${test}")
write_presets(without-test.json "${build}")
write_presets(without-workflow.json "${build}" "${test}")
write_presets(foreign-build.json "${build}" "${test}" [=[workflowPresets {"name": "orphan", "steps": [{"type": "configure", "name": "orphan"},
  {"type": "build", "name": "gcc-release"}, {"type": "test", "name": "orphan"}]}]=])
write_presets(ungrouped.json "${build}" "${test}" [=[workflowPresets {"name": "orphan", "steps": [{"type": "configure", "name": "orphan"},
  {"type": "build", "name": "orphan"}, {"type": "test", "name": "orphan"}]}]=])

file(READ ${SOURCE}/README.md readme)
file(READ ${SOURCE}/CONTRIBUTING.md contributing)
write_altered(platforms/without-mipsel/README.md "${readme}" PLAIN ", mipsel," ",")
write_altered(platforms/without-aarch64/README.md "${readme}" REGEX "\n\\| any Linux on aarch64 [^\n]*" "")

file(READ ${SOURCE}/cmake/presets.cmake lookup)
write_altered(presets-packages/presets.cmake "${lookup}" PLAIN "inherited_field(\${parent} \${field} value)" "set(value \"\")")
write_altered(presets-packages/last-only/presets.cmake "${lookup}" PLAIN "    set(packages \"\")\n" "")
# Each copy beside the JSON reading it includes.
foreach(copy presets-packages presets-packages/last-only)
  file(COPY ${SOURCE}/cmake/json.cmake DESTINATION ${DEST}/${copy})
endforeach()
file(WRITE ${DEST}/presets-packages/without-googletest/CMakePresets.json "{\"version\": 6, \"configurePresets\": [
  {\"name\": \"cross-without-googletest\", \"binaryDir\": \"\${sourceDir}/build\",
   \"toolchainFile\": \"${FIXTURES}/toolchains/cross-without-googletest.cmake\"}]}\n")

write_altered(docs/without-memcheck/CONTRIBUTING.md "${contributing}" REGEX "\n\\| `memcheck` [^\n]*" "")
write_altered(docs/without-page/README.md "${readme}" REGEX "\n\\| `page/` [^\n]*" "")
message(STATUS "made the bad copies in ${DEST}")
