# Run first by an install of every component: notes, beside the build's
# install manifest, which of the directories the install puts files in
# (SUMS_INSTALL_DIRECTORIES, relative to the prefix, and the prefix itself)
# do not exist yet, so that packaging/uninstall.sh removes those and no
# other. An install of some components alone (the suite's) notes nothing.
if(CMAKE_INSTALL_COMPONENT)
  return()
endif()
set(made "")
foreach(directory . ${SUMS_INSTALL_DIRECTORIES})
  cmake_path(APPEND path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" "${directory}")
  cmake_path(NORMAL_PATH path)
  string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
  if(NOT IS_DIRECTORY "${path}")
    string(APPEND made "${path}\n")
  endif()
endforeach()
file(WRITE "${SUMS_INSTALL_DIRECTORIES_RECORD}" "${made}")
