# Installs the build into a fresh prefix and checks what is there: the program runs from its
# installed place, and each desktop entry is the one in the source tree and still valid.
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

foreach(entry tarvoline.desktop tarvoline-create-here.desktop)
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
