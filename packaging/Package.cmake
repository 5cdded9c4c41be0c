# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by `cpack -G DEB` in the build folder from the same install rules
# as `cmake --install`: the program, launcher, icons and AppStream file, and here the
# documentation a Debian package carries (copyright, changelog, manual page).

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/nomenkin)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${doc_dir})

# Compressed with gzip -9n: the most, and without the file's name and time, so that the same
# sources give the same package.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
set(manual_gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/nomenkin.1.gz)
add_custom_command(OUTPUT ${changelog_gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
    COMMAND ${GZIP_PROGRAM} -9n -c ${CMAKE_CURRENT_LIST_DIR}/changelog > ${changelog_gz}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog VERBATIM)
add_custom_command(OUTPUT ${manual_gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
    COMMAND ${GZIP_PROGRAM} -9n -c ${CMAKE_CURRENT_LIST_DIR}/nomenkin.1 > ${manual_gz}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/nomenkin.1 VERBATIM)
add_custom_target(nomenkin_docs ALL DEPENDS ${changelog_gz} ${manual_gz})
install(FILES ${changelog_gz} DESTINATION ${doc_dir})
install(FILES ${manual_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nomenkin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Nomenkin developers")
set(CPACK_PACKAGE_CONTACT "The Nomenkin developers <team@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keep named lists of people and the aliases they go by")
file(READ ${CMAKE_CURRENT_LIST_DIR}/description.txt CPACK_PACKAGE_DESCRIPTION)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries' packages are worked out from the program (dpkg-shlibdeps); the font
# its layout is measured with comes on top, and Qt's own translations of its dialogs and
# standard buttons for the languages the program speaks.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
# Files in the package are root's, whoever builds it.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
