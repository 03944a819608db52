# Installs the build into a fresh prefix and checks what is there: the program runs from its
# installed place; the menu entry, the file managers' actions, the icon and the software-centre
# entry are the ones in the source tree or made in the build; the entries are still valid where
# they are, none in the menu's folder offers to open a type, and every PNG of the icon theme has
# the size its folder says.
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

# The window part in its private folder, where the installed program finds it.
file(GLOB windowPart ${PREFIX}/lib*/tarvoline/tarvoline-window.so
    ${PREFIX}/lib/*/tarvoline/tarvoline-window.so)
if(NOT windowPart)
    message(FATAL_ERROR "the window part is not installed under ${PREFIX}/lib*/tarvoline/")
endif()

set(entry ${PREFIX}/share/applications/io.github.tarvoline.tarvoline.desktop)
if(NOT EXISTS ${entry})
    message(FATAL_ERROR "not installed: ${entry}")
endif()
execute_process(COMMAND ${VALIDATE} ${entry} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "not valid where installed: ${entry}")
endif()
# Nothing in the menu's folder may offer to open a type: it could become the default for it.
file(GLOB applications ${PREFIX}/share/applications/*)
foreach(installed ${applications})
    file(READ ${installed} text)
    if(text MATCHES "\nMimeType=")
        message(FATAL_ERROR "a menu entry declares a MIME type: ${installed}")
    endif()
endforeach()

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
expect_installed(${BUILD_DIR}/desktop/io.github.tarvoline.tarvoline.desktop ${entry})
expect_installed(${BUILD_DIR}/desktop/kio/tarvoline-create-here.desktop
    ${PREFIX}/share/kio/servicemenus/tarvoline-create-here.desktop)
file(GLOB nemoActions RELATIVE ${SOURCE_DIR}/desktop/nemo ${SOURCE_DIR}/desktop/nemo/*.in)
foreach(template ${nemoActions})
    string(REGEX REPLACE "[.]in$" "" action ${template})
    expect_installed(${BUILD_DIR}/desktop/nemo/${action} ${PREFIX}/share/nemo/actions/${action})
endforeach()
expect_installed(${BUILD_DIR}/desktop/file-manager/tarvoline-create-here.desktop
    ${PREFIX}/share/file-manager/actions/tarvoline-create-here.desktop)
# Dolphin ignores a service menu outside the system's folders unless it may be executed.
execute_process(COMMAND test -x ${PREFIX}/share/kio/servicemenus/tarvoline-create-here.desktop
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the service menu is not executable")
endif()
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
