# make package: a Debian package of everything cmake --install puts in place. dpkg-shlibdeps
# finds the shared libraries it needs; what the program needs besides them is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvoline)
set(CPACK_PACKAGE_VENDOR "The Tarvoline developers")
set(CPACK_PACKAGE_CONTACT
    "Tarvoline maintainers <maintainers@users.noreply.c-seed-4bb55336.example>")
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
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without a platform plugin (xcb, wayland) the window cannot open at all, and without a Japanese
# font every caption is empty boxes; the window's fonts are mapped to IPAGothic by name. Where no
# file manager answers on the session bus, xdg-open is how a new folder is shown.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic, xdg-utils")
# Without it the program still works: the message boxes' buttons are in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
