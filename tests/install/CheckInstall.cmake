# Installs the build into a fresh prefix and checks what is there: the program runs from its
# installed place; each desktop entry, the icon and the software-centre entry are the ones in
# the source tree; the entries are still valid where they are, and every PNG of the icon theme
# has the size its folder says.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

execute_process(COMMAND ${PREFIX}/bin/tarvoline --help
    RESULT_VARIABLE result OUTPUT_VARIABLE usage)
if(NOT result EQUAL 0 OR NOT usage MATCHES "^Usage: tarvoline\n")
    message(FATAL_ERROR "the installed program did not print its usage: ${result}")
endif()

foreach(entry io.github.tarvoline.tarvoline.desktop tarvoline-create-here.desktop)
    set(installed ${PREFIX}/share/applications/${entry})
    if(NOT EXISTS ${installed})
        message(FATAL_ERROR "not installed: ${installed}")
    endif()
    file(READ ${installed} installedText)
    file(READ ${SOURCE_DIR}/desktop/${entry} sourceText)
    if(NOT installedText STREQUAL sourceText)
        message(FATAL_ERROR "installed differently: ${installed}")
    endif()
    execute_process(COMMAND ${VALIDATE} ${installed} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "not valid where installed: ${installed}")
    endif()
endforeach()

file(READ ${PREFIX}/share/applications/tarvoline-create-here.desktop here)
if(NOT here MATCHES "\nExec=tarvoline create %f\n" OR NOT here MATCHES "\nMimeType=inode/directory;\n")
    message(FATAL_ERROR "the create-here entry does not run 'tarvoline create %f' for folders")
endif()

# The same file where it is installed.
function(expect_installed source installed)
    if(NOT EXISTS ${installed})
        message(FATAL_ERROR "not installed: ${installed}")
    endif()
    file(SHA256 ${source} sourceHash)
    file(SHA256 ${installed} installedHash)
    if(NOT sourceHash STREQUAL installedHash)
        message(FATAL_ERROR "installed differently: ${installed}")
    endif()
endfunction()

set(icons ${PREFIX}/share/icons/hicolor)
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
foreach(size ${ICON_SIZES})
    set(png ${icons}/${size}x${size}/apps/tarvoline.png)
    expect_installed(${SOURCE_DIR}/app/icons/tarvoline-${size}.png ${png})
    # The width and the height are the first two numbers of the PNG header.
    file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 width)
    string(SUBSTRING ${header} 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${png} is ${width}x${height}")
    endif()
endforeach()
expect_installed(${SOURCE_DIR}/app/icons/tarvoline.svg ${icons}/scalable/apps/tarvoline.svg)
expect_installed(${BUILD_DIR}/desktop/io.github.tarvoline.tarvoline.metainfo.xml
    ${PREFIX}/share/metainfo/io.github.tarvoline.tarvoline.metainfo.xml)
expect_installed(${BUILD_DIR}/docs/tarvoline.1.gz ${PREFIX}/share/man/man1/tarvoline.1.gz)
expect_installed(${SOURCE_DIR}/completion/tarvoline.bash
    ${PREFIX}/share/bash-completion/completions/tarvoline)
expect_installed(${BUILD_DIR}/debian-doc/copyright ${PREFIX}/share/doc/tarvoline/copyright)

# The software-centre entry where it is installed: it finds its desktop entry there.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${PREFIX}
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed metainfo is not valid:\n${report}")
endif()
