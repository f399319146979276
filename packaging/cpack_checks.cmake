# Read by cpack before it makes a package: a Debian or RPM package under /usr/local goes against
# both distributions' rules; the tree for a package is configured with the prefix /usr (as
# scripts/package.sh does), so that the pages and --help name the folders it installs.
if(CPACK_GENERATOR MATCHES "^(DEB|RPM)$" AND CPACK_PACKAGING_INSTALL_PREFIX MATCHES "^/usr/local")
  message(WARNING "The ${CPACK_GENERATOR} package installs under ${CPACK_PACKAGING_INSTALL_PREFIX}:"
                  " configure the tree with -DCMAKE_INSTALL_PREFIX=/usr for a package"
                  " (scripts/package.sh does).")
endif()
