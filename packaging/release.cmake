# What a release ships: the install rules, the platform's release file
# (target package: the Debian package, or the musl or Windows archive) and
# the source archive (target package_source). Both are the same bytes
# whoever builds them, wherever and whenever.

include(${CMAKE_CURRENT_LIST_DIR}/release_date.cmake)
sums_release_times(${SUMS_RELEASE_DATE} SUMS_RELEASE_EPOCH SUMS_RELEASE_CHANGELOG_DATE)
string(SUBSTRING ${SUMS_RELEASE_DATE} 0 4 SUMS_RELEASE_YEAR)

# Debian requires a maintainer with an address, in the package and its
# changelog; the project has no address of its own, so whoever releases
# names theirs. Unnamed, it is an address that RFC 2606 reserves as one
# that never exists, and the configure says so.
set(SUMS_MAINTAINER_UNNAMED "The sums authors <unnamed@maintainer.invalid>")
set(SUMS_MAINTAINER "${SUMS_MAINTAINER_UNNAMED}"
  CACHE STRING "Name <address> of the maintainer, in the Debian package, the RPM package and their changelogs")
if(SUMS_MAINTAINER STREQUAL SUMS_MAINTAINER_UNNAMED)
  message(STATUS "Maintainer: none named, so the packages give ${SUMS_MAINTAINER}; a release names one with -DSUMS_MAINTAINER=\"Name <address>\"")
endif()

# The version comes from project() alone, the date from SUMS_RELEASE_DATE.
# Pages and changelog are installed compressed, as distributions ship them;
# -n keeps the time and name out of the gzip header.
function(add_compressed_copy template output)
  configure_file(${template} ${output} @ONLY)
  execute_process(COMMAND gzip -9 -n -c ${output} OUTPUT_FILE ${output}.gz COMMAND_ERROR_IS_FATAL ANY)
endfunction()
# The manuals and an archive's README speak of the platform they ship for:
# the sampler's figures on its C library and, on Windows, its shell, its
# paths and its pipes.
set(SUMS_MANUAL_WINDOWS 0)
if(WIN32)
  set(SUMS_MANUAL_WINDOWS 1)
endif()
set(named_library ${SUMS_PROGRAMS_C_LIBRARY})
if(NOT DEFINED SUMS_C_LIBRARY_NAME_${named_library})
  set(named_library glibc)
endif()
set(SUMS_C_LIBRARY_NAME "${SUMS_C_LIBRARY_NAME_${named_library}}")
set(SUMS_SAMPLER_REPORT "${SUMS_REPORT_sumsample_${named_library}}")
foreach(page sumsample sumcensus)
  add_compressed_copy(man/${page}.1.in ${PROJECT_BINARY_DIR}/man/${page}.1)
endforeach()
add_compressed_copy(packaging/changelog.in ${PROJECT_BINARY_DIR}/changelog)

# Installed files are world-readable and directories 0755 whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# An install of everything first notes which of its directories it makes,
# for the uninstall (packaging/uninstall.sh): those and their parents.
set(install_directories "")
foreach(destination ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_DOCDIR})
  while(destination AND NOT destination STREQUAL ".")
    list(APPEND install_directories ${destination})
    get_filename_component(destination ${destination} DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES install_directories)
install(CODE "set(SUMS_INSTALL_DIRECTORIES \"${install_directories}\")
  set(SUMS_INSTALL_DIRECTORIES_RECORD \"${PROJECT_BINARY_DIR}/install_directories.txt\")")
install(SCRIPT packaging/install_directories.cmake)
# Each release file takes the components it needs: the Debian package all but
# the licence (its copyright carries it), an archive its own set.
install(TARGETS sumsample sumcensus RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
foreach(page sumsample sumcensus)
  install(FILES ${PROJECT_BINARY_DIR}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT manual)
endforeach()
install(FILES packaging/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
  COMPONENT docs)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT licence)

# Which release files the target package makes, SUMS_RELEASE_KIND:
#   archive  the archive that the toolchain file names
#            (SUMS_RELEASE_GENERATOR, for SUMS_RELEASE_PLATFORM)
#   native   this machine's Debian package (and RPM package, on x86-64
#            where rpmbuild is) and, from package_source, the source archive
#   deb      a Debian package for the architecture a cross toolchain file
#            names, whose dependency comes from that architecture's libc6,
#            unpacked in SUMS_DEBIAN_LIBC6_DIR
#   none     none, and the target says why (SUMS_PACKAGE_REFUSAL)
set(SUMS_RELEASE_KIND none)
set(SUMS_PACKAGE_REFUSAL "")
set(fetch_command "sh ${PROJECT_SOURCE_DIR}/packaging/fetch_debian_libc6.sh ${SUMS_DEBIAN_ARCHITECTURE} ${SUMS_DEBIAN_LIBC6_DIR}")
if(SUMS_RELEASE_GENERATOR)
  set(SUMS_RELEASE_KIND archive)
elseif(NOT CMAKE_CROSSCOMPILING)
  set(SUMS_RELEASE_KIND native)
elseif(SUMS_DEBIAN_PACKAGE_REFUSAL)
  set(SUMS_PACKAGE_REFUSAL "${SUMS_DEBIAN_PACKAGE_REFUSAL}")
elseif(NOT SUMS_DEBIAN_ARCHITECTURE)
  set(SUMS_PACKAGE_REFUSAL "the toolchain file names no Debian architecture for ${CMAKE_SYSTEM_PROCESSOR}")
elseif(NOT EXISTS ${SUMS_DEBIAN_LIBC6_DIR}/DEBIAN/shlibs)
  set(SUMS_PACKAGE_REFUSAL "its dependency comes from Debian's libc6:${SUMS_DEBIAN_ARCHITECTURE}, not unpacked in ${SUMS_DEBIAN_LIBC6_DIR}: run `${fetch_command}` (as root, or where apt knows ${SUMS_DEBIAN_ARCHITECTURE}), then configure again")
else()
  set(SUMS_RELEASE_KIND deb)
endif()

# The texts of a Windows archive end in .txt, which Explorer opens with a
# double-click; elsewhere they keep their bare names. A notice is named for
# the Debian package whose copyright it is.
set(SUMS_TEXT_SUFFIX "")
if(WIN32)
  set(SUMS_TEXT_SUFFIX .txt)
endif()
set(SUMS_NOTICE_SUFFIX .copyright${SUMS_TEXT_SUFFIX})

# An archive holds, under one top directory named as the file, what a user
# of that platform downloads: the programs, their manual pages where the
# platform reads them, README, LICENSE and the notices of what is linked
# into the programs, copied from the Debian packages that supply it.
if(SUMS_RELEASE_KIND STREQUAL "archive")
  # How to run (and but for WebAssembly, install) what was unpacked, and
  # on Windows, which reads no manual pages, the manuals as plain text.
  # Beside each INSTALL, what the archive's README says of it, and where
  # that README finds the manuals: a README whose links all lead inside it.
  if(WIN32)
    set(install_template INSTALL.windows.in)
    set(SUMS_ARCHIVE_INSTALL_SAYS "how to run them from the folder that unpacking made, and how to put them on PATH or remove them")
    set(SUMS_ARCHIVE_MANUALS "[doc/sumsample.txt](doc/sumsample.txt) and [doc/sumcensus.txt](doc/sumcensus.txt)")
    find_program(SUMS_GROFF groff REQUIRED)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/doc)
    foreach(page sumsample sumcensus)
      execute_process(COMMAND ${SUMS_GROFF} -man -Tascii -P-cbou ${PROJECT_BINARY_DIR}/man/${page}.1
        OUTPUT_FILE ${PROJECT_BINARY_DIR}/doc/${page}.txt COMMAND_ERROR_IS_FATAL ANY)
      install(FILES ${PROJECT_BINARY_DIR}/doc/${page}.txt DESTINATION doc COMPONENT archive EXCLUDE_FROM_ALL)
    endforeach()
  elseif(SUMS_PROGRAMS_LINKAGE STREQUAL "wasm")
    # WebAssembly's runtimes, Node.js's through the runner shipped, and
    # the page, with copies of the programs beside it.
    set(install_template INSTALL.wasi.in)
    set(SUMS_ARCHIVE_INSTALL_SAYS "how to run them from the folder that unpacking made, with a WASI runtime or Node.js, and how to serve the page that runs them in a browser")
    set(SUMS_ARCHIVE_MANUALS "[sumsample.1.gz](share/man/man1/sumsample.1.gz) and [sumcensus.1.gz](share/man/man1/sumcensus.1.gz), for `man`; [page/](page/index.html) runs both in a browser, served as INSTALL says")
    install(FILES packaging/wasi-node.mjs DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)
    list(TRANSFORM SUMS_PAGE_FILES PREPEND page/ OUTPUT_VARIABLE page_sources)
    install(FILES ${page_sources} DESTINATION page COMPONENT archive EXCLUDE_FROM_ALL)
    install(TARGETS sumsample sumcensus RUNTIME DESTINATION page COMPONENT archive EXCLUDE_FROM_ALL)
  else()
    set(install_template INSTALL.unix.in)
    set(SUMS_ARCHIVE_INSTALL_SAYS "how to run them from the folder that unpacking made, and how to install and remove them")
    set(SUMS_ARCHIVE_MANUALS "[sumsample.1.gz](share/man/man1/sumsample.1.gz) and [sumcensus.1.gz](share/man/man1/sumcensus.1.gz), for `man`")
  endif()
  configure_file(packaging/${install_template} ${PROJECT_BINARY_DIR}/INSTALL @ONLY)
  configure_file(packaging/README.archive.md.in ${PROJECT_BINARY_DIR}/archive/README.md @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/archive/README.md DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)
  foreach(text LICENSE ${PROJECT_BINARY_DIR}/INSTALL ${PROJECT_BINARY_DIR}/changelog)
    get_filename_component(name ${text} NAME)
    install(FILES ${text} DESTINATION . RENAME ${name}${SUMS_TEXT_SUFFIX} COMPONENT archive EXCLUDE_FROM_ALL)
  endforeach()
  foreach(package IN LISTS SUMS_NOTICE_PACKAGES)
    set(notice /usr/share/doc/${package}/copyright)
    if(NOT EXISTS ${notice})
      message(FATAL_ERROR "the release archive carries ${package}'s copyright notice, and ${notice} is missing: install ${package}")
    endif()
    configure_file(${notice} ${PROJECT_BINARY_DIR}/notices/${package}${SUMS_NOTICE_SUFFIX} COPYONLY)
    install(FILES ${PROJECT_BINARY_DIR}/notices/${package}${SUMS_NOTICE_SUFFIX} DESTINATION notices
      COMPONENT archive EXCLUDE_FROM_ALL)
  endforeach()
endif()

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The sums authors")
# What the packages say of themselves: a synopsis and a paragraph.
set(SUMS_PACKAGE_SUMMARY "estimate and count how likely three bytes sum past 300")
set(SUMS_PACKAGE_DESCRIPTION "Three values are drawn independently and uniformly from 0 to 255: how likely
is it that their sum exceeds 300? sumsample estimates it from 15,000,000
triples drawn from the C library's rand; sumcensus counts all 16,777,216
triples exactly. Each prints a three-line report and exits.")
if(SUMS_RELEASE_KIND STREQUAL "archive")
  set(SUMS_ARCHIVE_TOP ${PROJECT_NAME}-${PROJECT_VERSION}-${SUMS_RELEASE_PLATFORM})
  # Windows reads no manual pages; the README is the help there.
  set(SUMS_ARCHIVE_COMPONENTS programs manual archive)
  if(WIN32)
    set(SUMS_ARCHIVE_COMPONENTS programs archive)
  endif()
  if(SUMS_RELEASE_GENERATOR STREQUAL "ZIP")
    set(SUMS_PACKAGE_FILE ${PROJECT_BINARY_DIR}/${SUMS_ARCHIVE_TOP}.zip)
  elseif(SUMS_RELEASE_GENERATOR STREQUAL "TGZ")
    set(SUMS_PACKAGE_FILE ${PROJECT_BINARY_DIR}/${SUMS_ARCHIVE_TOP}.tar.gz)
  else()
    message(FATAL_ERROR "SUMS_RELEASE_GENERATOR is ${SUMS_RELEASE_GENERATOR}, and the archives are TGZ or ZIP")
  endif()
else()
  # The components the .deb and the .rpm take, which make_deb.sh and
  # make_rpm.sh stage.
  set(CPACK_INSTALL_CMAKE_PROJECTS "")
  set(SUMS_PACKAGE_COMPONENTS programs manual docs)
  # The package's architecture is the cross toolchain's, or the build
  # machine's, as dpkg names it. A cross build's dependency comes from the
  # libraries of that architecture's unpacked libc6.
  set(libc6_option "")
  if(SUMS_RELEASE_KIND STREQUAL "deb")
    set(libc6_option --libc6 ${SUMS_DEBIAN_LIBC6_DIR})
  elseif(NOT CMAKE_CROSSCOMPILING)
    set(SUMS_DEBIAN_ARCHITECTURE unknown)
    find_program(SUMS_DPKG dpkg)
    if(SUMS_DPKG)
      execute_process(COMMAND ${SUMS_DPKG} --print-architecture
        OUTPUT_VARIABLE SUMS_DEBIAN_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endif()
  # The source package's control file, from which dpkg-gencontrol writes
  # the binary package's; its description's lines are indented one space.
  string(REPLACE "\n" "\n " SUMS_DEBIAN_DESCRIPTION " ${SUMS_PACKAGE_DESCRIPTION}")
  configure_file(packaging/debian-control.in ${PROJECT_BINARY_DIR}/debian/control @ONLY)
  set(SUMS_PACKAGE_FILE ${PROJECT_BINARY_DIR}/${PROJECT_NAME}_${PROJECT_VERSION}_${SUMS_DEBIAN_ARCHITECTURE}.deb)
endif()
# The two release files, which the checks that make them in copies of the
# tree read here.
set(SUMS_SOURCE_ARCHIVE_PREFIX ${PROJECT_NAME}-${PROJECT_VERSION})
set(SUMS_SOURCE_ARCHIVE ${PROJECT_BINARY_DIR}/${SUMS_SOURCE_ARCHIVE_PREFIX}.tar.gz)
# Beside the Debian package, a native x86-64 build makes an RPM package, the
# same bytes whoever builds it: build time and file times from
# SOURCE_DATE_EPOCH, a fixed build host, no build-id links, and none of the
# directories other packages own.
# rpmbuild (Debian's rpm) makes it; without it, the build says so and
# makes the Debian package alone.
set(SUMS_RPM_FILE "")
set(SUMS_RPM_LACKING "")
if(SUMS_RELEASE_KIND STREQUAL "native" AND CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  find_program(SUMS_RPMBUILD rpmbuild)
  if(NOT SUMS_RPMBUILD)
    set(SUMS_RPM_LACKING "rpmbuild is not installed (Debian package rpm), so this build makes no RPM package")
    message(STATUS "No RPM package: ${SUMS_RPM_LACKING}")
  endif()
endif()
if(SUMS_RPMBUILD AND NOT SUMS_RPM_LACKING)
  set(CPACK_RPM_PACKAGE_RELEASE 1)
  set(CPACK_RPM_PACKAGE_ARCHITECTURE x86_64)
  set(CPACK_RPM_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${CPACK_RPM_PACKAGE_RELEASE}.x86_64.rpm)
  set(SUMS_RPM_FILE ${PROJECT_BINARY_DIR}/${CPACK_RPM_FILE_NAME})
  # RPM's summary begins with a capital letter, Debian's synopsis without.
  string(SUBSTRING "${SUMS_PACKAGE_SUMMARY}" 0 1 first)
  string(SUBSTRING "${SUMS_PACKAGE_SUMMARY}" 1 -1 rest)
  string(TOUPPER "${first}" first)
  set(CPACK_RPM_PACKAGE_SUMMARY "${first}${rest}")
  set(CPACK_RPM_PACKAGE_LICENSE MIT)
  set(CPACK_RPM_PACKAGE_GROUP "Applications/Engineering")
  set(CPACK_RPM_PACKAGE_DESCRIPTION "${SUMS_PACKAGE_DESCRIPTION}")
  set(CPACK_PACKAGE_RELOCATABLE OFF)
  set(CPACK_RPM_PACKAGE_RELOCATABLE OFF)
  set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/man /usr/share/man/man1 /usr/share/licenses)
  # Licences, which an install without documentation keeps.
  set(CPACK_RPM_USER_FILELIST "%license /usr/share/licenses/${PROJECT_NAME}/LICENSE"
    "%license /usr/share/licenses/${PROJECT_NAME}/copyright")
  # The changelog's entries, as rpm writes them.
  set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/rpm-changelog)
  execute_process(COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/rpm_changelog.sh ${PROJECT_BINARY_DIR}/changelog
    ${CPACK_RPM_PACKAGE_RELEASE} OUTPUT_FILE ${CPACK_RPM_CHANGELOG_FILE} COMMAND_ERROR_IS_FATAL ANY)
  # Packager is optional: given only where a maintainer is named.
  set(packager "")
  if(NOT SUMS_MAINTAINER STREQUAL SUMS_MAINTAINER_UNNAMED)
    set(packager "%define packager ${SUMS_MAINTAINER}\n")
  endif()
  set(CPACK_RPM_SPEC_MORE_DEFINE "${packager}%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _build_id_links none")
endif()
string(REPLACE ";" "\n" release_files "${SUMS_PACKAGE_FILE};${SUMS_RPM_FILE};${SUMS_SOURCE_ARCHIVE}")
string(REPLACE "\n\n" "\n" release_files "${release_files}")
file(WRITE ${PROJECT_BINARY_DIR}/release-files.txt "${release_files}\n")
set(CPACK_VERBATIM_VARIABLES ON)
# CPack's own package and package_source targets are replaced by those
# below, which fix what its would leave to the builder's environment.
# CMake reserves the names while its configuration files stand under their
# usual names, which builds of earlier versions may have left.
set(CPACK_OUTPUT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackReleaseConfig.cmake)
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackSourceConfig.unused.cmake)
file(REMOVE ${PROJECT_BINARY_DIR}/CPackConfig.cmake ${PROJECT_BINARY_DIR}/CPackSourceConfig.cmake)
include(CPack)

if(SUMS_RELEASE_KIND STREQUAL "none")
  add_custom_target(package
    COMMAND ${CMAKE_COMMAND} -E echo "package: no package from this build: ${SUMS_PACKAGE_REFUSAL}"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
else()
  # The commands, which the checks run as they stand, in the build
  # directory, without the build's own check of its build system.
  if(SUMS_RELEASE_KIND STREQUAL "archive")
    set(SUMS_PACKAGE_COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/make_archive.sh ${PROJECT_BINARY_DIR}
      ${SUMS_PACKAGE_FILE} ${SUMS_ARCHIVE_TOP} ${SUMS_RELEASE_EPOCH} ${CMAKE_STRIP} ${SUMS_ARCHIVE_COMPONENTS})
  else()
    set(SUMS_PACKAGE_COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/make_deb.sh ${libc6_option} ${SUMS_PACKAGE_FILE}
      ${PROJECT_BINARY_DIR}/debian/control ${PROJECT_BINARY_DIR}/changelog ${SUMS_RELEASE_EPOCH}
      ${PROJECT_BINARY_DIR} ${CMAKE_STRIP} ${SUMS_DEBIAN_ARCHITECTURE} ${SUMS_PACKAGE_COMPONENTS})
  endif()
  set(rpm_command "")
  if(SUMS_RPM_FILE)
    set(SUMS_RPM_COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/make_rpm.sh ${CMAKE_CPACK_COMMAND}
      ${CPACK_OUTPUT_CONFIG_FILE} ${SUMS_RELEASE_EPOCH} ${PROJECT_BINARY_DIR} ${CMAKE_STRIP} ${SUMS_PACKAGE_COMPONENTS} licence)
    set(rpm_command COMMAND ${SUMS_RPM_COMMAND})
  endif()
  add_custom_target(package
    COMMAND ${SUMS_PACKAGE_COMMAND}
    ${rpm_command}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    COMMENT "Making ${SUMS_PACKAGE_FILE}"
    VERBATIM)
  add_dependencies(package sumsample sumcensus)
endif()

set(SUMS_SOURCE_ARCHIVE_COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/make_source_archive.sh ${PROJECT_SOURCE_DIR}
  ${SUMS_SOURCE_ARCHIVE} ${SUMS_SOURCE_ARCHIVE_PREFIX} ${SUMS_RELEASE_EPOCH})
add_custom_target(package_source
  COMMAND ${SUMS_SOURCE_ARCHIVE_COMMAND}
  COMMENT "Making the source archive"
  VERBATIM)

# SHA256SUMS beside the release files that this build made, every one of
# them, by their bare names, for the page they are downloaded from.
string(REPLACE "\n" ";" release_names "${release_files}")
list(TRANSFORM release_names REPLACE "^.*/" "")
set(SUMS_CHECKSUMS_COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/make_checksums.sh ${PROJECT_BINARY_DIR}
  ${release_names})
add_custom_target(checksums
  COMMAND ${SUMS_CHECKSUMS_COMMAND}
  COMMENT "Making ${PROJECT_BINARY_DIR}/SHA256SUMS"
  VERBATIM)
add_dependencies(checksums package_source)

# SHA256SUMS.asc: the list signed with the maintainer's OpenPGP key, named
# here, never kept in the tree.
set(SUMS_SIGNING_KEY "" CACHE STRING "The OpenPGP key (fingerprint or e-mail address) that target sign signs SHA256SUMS with")
add_custom_target(sign
  COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/sign_checksums.sh ${PROJECT_BINARY_DIR} "${SUMS_SIGNING_KEY}"
  COMMENT "Signing ${PROJECT_BINARY_DIR}/SHA256SUMS"
  VERBATIM)
add_dependencies(sign checksums)
if(NOT SUMS_RELEASE_KIND STREQUAL "none")
  add_dependencies(checksums package)
endif()
