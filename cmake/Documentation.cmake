# What an installed program brings besides itself: the software-centre entry with this version's
# release, the manual page and the bash completion.
# Its translations come from the catalogues that po/LINGUAS names (msgfmt --xml, which knows the
# file by its name).
set(TARVOLINE_METAINFO ${PROJECT_BINARY_DIR}/desktop/io.github.tarvoline.tarvoline.metainfo.xml)
set(TARVOLINE_METAINFO_TEMPLATE
    ${PROJECT_BINARY_DIR}/desktop/untranslated/io.github.tarvoline.tarvoline.metainfo.xml)
configure_file(desktop/io.github.tarvoline.tarvoline.metainfo.xml.in ${TARVOLINE_METAINFO_TEMPLATE}
    @ONLY)
add_custom_command(OUTPUT ${TARVOLINE_METAINFO}
    COMMAND ${MSGFMT} --xml --template=${TARVOLINE_METAINFO_TEMPLATE}
            -d ${PROJECT_SOURCE_DIR}/po -o ${TARVOLINE_METAINFO}
    DEPENDS ${TARVOLINE_METAINFO_TEMPLATE} ${PROJECT_SOURCE_DIR}/po/LINGUAS ${TARVOLINE_CATALOGUES}
    VERBATIM)
add_custom_target(tarvoline_metainfo ALL DEPENDS ${TARVOLINE_METAINFO})
install(FILES ${TARVOLINE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Installed compressed, as man finds it and Debian wants it; -n keeps the archive the same from
# build to build.
set(TARVOLINE_MAN_PAGE ${PROJECT_BINARY_DIR}/docs/tarvoline.1)
configure_file(docs/tarvoline.1.in ${TARVOLINE_MAN_PAGE} @ONLY)
add_custom_command(OUTPUT ${TARVOLINE_MAN_PAGE}.gz
    COMMAND gzip -9 -n -c ${TARVOLINE_MAN_PAGE} > ${TARVOLINE_MAN_PAGE}.gz
    DEPENDS ${TARVOLINE_MAN_PAGE} VERBATIM)
add_custom_target(tarvoline_man_page ALL DEPENDS ${TARVOLINE_MAN_PAGE}.gz)
install(FILES ${TARVOLINE_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# bash-completion loads it on the first Tab after "tarvoline".
install(FILES completion/tarvoline.bash RENAME tarvoline
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
