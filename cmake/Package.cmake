# `cpack -G DEB` in a release build folder: a Debian package of what
# cmake/InstallApp.cmake installs, under /usr. Its dependencies are the runtime
# packages of the libraries the executable links against, found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Touch-screen trainer for written arithmetic")
set(CPACK_PACKAGE_DESCRIPTION
    "A child picks a topic on a course map and answers each question by writing digits with a finger into the empty boxes of a written column sum; every box reads the handwritten digit.")
set(CPACK_PACKAGE_CONTACT "Orvane developers <orvane@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
