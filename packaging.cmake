# The installed programs (the data files and the manual pages install from their own folders)
# and the Debian package made from the installed tree.
install(TARGETS mirlant vanto ornex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# A fresh index beside the installed text, written by the installed consultant itself: a report
# read from the data folder indexes the text there. An index left from an earlier install goes
# first, so that the new one is made from this text.
string(CONFIGURE [[
  set(_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(REMOVE "${_root}/@SUITE_DATA_INSTALL_DIR@/mirlant.inx")
  execute_process(
    COMMAND "${_root}/@CMAKE_INSTALL_BINDIR@/mirlant" --report 1,1,3,2,4,1,100,1,2
    WORKING_DIRECTORY "${_root}/@SUITE_DATA_INSTALL_DIR@"
    OUTPUT_QUIET RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0 OR NOT EXISTS "${_root}/@SUITE_DATA_INSTALL_DIR@/mirlant.inx")
    message(FATAL_ERROR "mirlant could not index its installed text (${_status})")
  endif()
]] _index_code @ONLY)
install(CODE "${_index_code}")

# cpack -G DEB: the runtime libraries the programs link are found by dpkg-shlibdeps, so the
# package depends on exactly those (the C library), and on the print spooler's client library,
# which the programs load when they first print. The terminal library is linked in; the
# terminfo database it reads comes with every Debian system (ncurses-base).
set(CPACK_PACKAGE_NAME mirlant)
set(CPACK_PACKAGE_VENDOR "mirlant suite")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "text-mode statistics consultant, random-number generator and tutorial")
set(CPACK_PACKAGE_CONTACT "mirlant maintainers <maintainers@users.noreply.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS libcups2)
include(CPack)
