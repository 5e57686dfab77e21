# The Debian package: quor_<version>_<arch>.deb, made by `cpack` in the build
# folder from the install tree above and nothing else; dpkg-shlibdeps computes
# its library dependencies.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quor)
set(CPACK_PACKAGE_VENDOR quor)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "prototype editor for a multilingual programming notation")
set(CPACK_PACKAGE_DESCRIPTION
    "quor shows program text written in a notation whose keywords read in six\n"
    "languages (English, Spanish, French, German, Italian and Czech) as numbered,\n"
    "editable lines, with 47 example chapters and panels that show what the editor\n"
    "is doing. The page that is the application is stored inside the program: it\n"
    "needs no network and writes nothing.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUOR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# --automation is driven through WebKit's WebDriver.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS webkit2gtk-driver)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
