# The installed programs (the data files and the manual pages install from their own folders),
# the shells' completion, the copyright and changelog files, the uninstall target, and the Debian
# and RPM packages made from the installed tree.
install(TARGETS mirlant vanto ornex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (--strip, and cpack's) drops the compilers' notes in .comment too, as
# distributions strip their programs.
string(CONFIGURE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(_program mirlant vanto ornex)
      execute_process(
        COMMAND "@CMAKE_STRIP@" --remove-section=.comment
                "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@/${_program}"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
]] _strip_code @ONLY)
install(CODE "${_strip_code}")

# Completion: bash-completion loads a command's file from share/bash-completion/completions
# under any prefix on the PATH, so one script serves all three programs through two links. zsh
# finds vendors' completions in share/zsh/vendor-completions on Debian and sites' own in
# share/zsh/site-functions.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(_zsh_completion_dir ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
else()
  set(_zsh_completion_dir ${CMAKE_INSTALL_DATADIR}/zsh/site-functions)
endif()
set(SUITE_ZSH_COMPLETION_DIR ${_zsh_completion_dir} CACHE STRING
    "Where zsh's completion for the programs is installed, under the prefix")
set(SUITE_BASH_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
set(_bash_completion ${CMAKE_BINARY_DIR}/completion)
file(MAKE_DIRECTORY ${_bash_completion})
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/completion/mirlant.bash ${_bash_completion}/mirlant
               COPYONLY)
file(CREATE_LINK mirlant ${_bash_completion}/vanto SYMBOLIC)
file(CREATE_LINK mirlant ${_bash_completion}/ornex SYMBOLIC)
install(FILES ${_bash_completion}/mirlant ${_bash_completion}/vanto ${_bash_completion}/ornex
        DESTINATION ${SUITE_BASH_COMPLETION_DIR})
install(FILES completion/_mirlant DESTINATION ${SUITE_ZSH_COMPLETION_DIR})

# The copyright file in the machine-readable form distributions read, with the licence's text
# from LICENSE, and the changelog compressed as the manual pages are.
set(CPACK_PACKAGE_CONTACT "mirlant maintainers <maintainers@users.noreply.example>")
set(SUITE_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/doc/mirlant)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE _license)
string(REGEX REPLACE "^.*Copyright \\(c\\)[^\n]*\n\n" "" _license "${_license}")
string(STRIP "${_license}" _license)
string(REPLACE "\n\n" "\n.\n" _license "${_license}")
string(REPLACE "\n" "\n " SUITE_LICENSE_TEXT " ${_license}")
if(SUITE_SHARED_NCURSES)
  string(JOIN "\n " SUITE_LIBRARIES_NOTE
         "ncurses and its terminfo library (MIT/X11), the CUPS client library"
         "(Apache-2.0 with exceptions) and the C library are the system's shared"
         "libraries, each under the copyright file of its own package.")
else()
  string(JOIN "\n " SUITE_LIBRARIES_NOTE
         "They hold ncurses and its terminfo library (MIT/X11) too, whose notice is"
         "in /usr/share/doc/libncurses6/copyright on Debian. The CUPS client library"
         "(Apache-2.0 with exceptions) and the C library are the system's shared"
         "libraries, each under the copyright file of its own package.")
endif()
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/packaging/copyright.in ${CMAKE_BINARY_DIR}/doc/copyright
               @ONLY)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog COPYONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
                   COMMAND ${GZIP_PROGRAM} -9nkf ${CMAKE_BINARY_DIR}/doc/changelog
                   DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog
                   VERBATIM)
add_custom_target(changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/doc/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${SUITE_DOC_INSTALL_DIR})

# A fresh index beside the installed text, written by the installed consultant itself: a report
# read from the data folder indexes the text there. An index left from an earlier install goes
# first, so that the new one is made from this text. The manifest lists it with the files the
# install copied, so that the uninstall removes it too.
string(CONFIGURE [[
  set(_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(_index "${_root}/@SUITE_DATA_INSTALL_DIR@/mirlant.inx")
  file(REMOVE "${_index}")
  execute_process(
    COMMAND "${_root}/@CMAKE_INSTALL_BINDIR@/mirlant" --report 1,1,3,2,4,1,100,1,2
    WORKING_DIRECTORY "${_root}/@SUITE_DATA_INSTALL_DIR@"
    OUTPUT_QUIET RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0 OR NOT EXISTS "${_index}")
    message(FATAL_ERROR "mirlant could not index its installed text (${_status})")
  endif()
  message(STATUS "Written: ${_index}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_index}")
]] _index_code @ONLY)
install(CODE "${_index_code}")

# cmake --build <dir> --target uninstall: removes every file of the last install's manifest,
# then the suite's own folders once empty.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          "-DFOLDERS=${SUITE_DATA_INSTALL_DIR};${SUITE_DOC_INSTALL_DIR}"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/uninstall.cmake
  VERBATIM)

# cpack -G DEB and cpack -G RPM (scripts/package.sh builds both): the package installs under
# the prefix the tree was configured with, which the manual pages and --help name, so a package
# is configured with -DCMAKE_INSTALL_PREFIX=/usr. The runtime libraries the programs link are
# found from the programs by dpkg-shlibdeps and rpmbuild, so the packages depend on exactly
# those, and on the print spooler's client library, which the programs load when they first
# print. The terminfo database ncurses reads comes with every system (ncurses-base).
set(CPACK_PACKAGE_NAME mirlant)
set(CPACK_PACKAGE_VENDOR "mirlant suite")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "text-mode statistics consultant, random-number generator and tutorial")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/description.txt)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/cpack_checks.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS libcups2)

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP "Applications/Engineering")
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_RPM_PACKAGE_REQUIRES "libcups.so.2()(64bit)")
else()
  set(CPACK_RPM_PACKAGE_REQUIRES "libcups.so.2")
endif()
# No links from /usr/lib/.build-id: the Debian package has none, and the programs are stripped.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define _build_id_links none")
# The package owns its own folders only, not those of the system and the shells.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}
    ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1
    ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/bash-completion
    ${CMAKE_INSTALL_PREFIX}/${SUITE_BASH_COMPLETION_DIR}
    ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/zsh
    ${CMAKE_INSTALL_PREFIX}/${SUITE_ZSH_COMPLETION_DIR})
include(CPack)
