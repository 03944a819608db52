# make package: a Debian package of everything cmake --install puts in place. dpkg-shlibdeps
# finds the shared libraries it needs; what the program needs besides them is named here.
set(TARVOLINE_MAINTAINER "Tarvoline developers <tarvoline@users.noreply.github.com>")
# The package's own revision of the project's version: 0.1.0-1 is the first package of 0.1.0.
set(TARVOLINE_DEBIAN_REVISION 1)

# Debian's own documentation files: the licence in the machine-readable form, and the changelog
# of the release this version is.
set(TARVOLINE_DEBIAN_DOC ${PROJECT_BINARY_DIR}/debian-doc)
configure_file(cmake/debian/copyright.in ${TARVOLINE_DEBIAN_DOC}/copyright @ONLY)
execute_process(COMMAND date -u -R -d "${TARVOLINE_RELEASE_DATE} 12:00"
    OUTPUT_VARIABLE TARVOLINE_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(cmake/debian/changelog.in ${TARVOLINE_DEBIAN_DOC}/changelog @ONLY)
add_custom_command(OUTPUT ${TARVOLINE_DEBIAN_DOC}/changelog.Debian.gz
    COMMAND gzip -9 -n -c ${TARVOLINE_DEBIAN_DOC}/changelog > ${TARVOLINE_DEBIAN_DOC}/changelog.Debian.gz
    DEPENDS ${TARVOLINE_DEBIAN_DOC}/changelog VERBATIM)
add_custom_target(tarvoline_debian_changelog ALL DEPENDS ${TARVOLINE_DEBIAN_DOC}/changelog.Debian.gz)
install(FILES ${TARVOLINE_DEBIAN_DOC}/copyright ${TARVOLINE_DEBIAN_DOC}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvoline)
install(FILES cmake/debian/lintian-overrides RENAME tarvoline
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvoline)
set(CPACK_PACKAGE_VENDOR "The Tarvoline developers")
set(CPACK_PACKAGE_CONTACT "${TARVOLINE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARVOLINE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Create folders named after the date")
# Its lines as they stand in the package's description.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Tarvoline creates a folder named after a date in up to five chosen folders"
    "or on the desktop: today's date or a number of days before or after it,"
    "optionally with the time of day and a range of numbered folders. Every"
    "choice is remembered for the next time. The user interface is Japanese."
    ""
    "From the file manager's menu of actions or from a script, 'tarvoline create'"
    "makes the dated folder at once, without a window.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TARVOLINE_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without a platform plugin (xcb, wayland) the window cannot open at all, and without a Japanese
# font every caption is empty boxes; the window's fonts are mapped to IPAGothic by name. Where no
# file manager answers on the session bus, xdg-open is how a new folder is shown.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic, xdg-utils")
# Without it the program still works: the message boxes' buttons are in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
