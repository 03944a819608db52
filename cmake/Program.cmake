# The program. On Linux `tarvoline` itself links no toolkit: the command line runs without Qt,
# and the window part, a private shared object, is loaded only to show the window. It is found
# beside the program (a build folder, a portable copy) or in TARVOLINE_WINDOW_DIR relative to
# it (an install). Elsewhere the window part is linked into the one executable.
#
# tarvoline_program(TARGET WINDOW_TARGET FOLDER [DEFINITIONS...]) makes the program and its
# window part in FOLDER (empty for the build's own folder); the definitions go to the window
# part's code.
set(TARVOLINE_WINDOW_DIR ${CMAKE_INSTALL_LIBDIR}/tarvoline)
file(RELATIVE_PATH TARVOLINE_WINDOW_FROM_PROGRAM_FOLDER ${CMAKE_INSTALL_FULL_BINDIR}
    ${CMAKE_INSTALL_PREFIX}/${TARVOLINE_WINDOW_DIR})

function(tarvoline_program target window folder)
    set(window_sources ${PROJECT_SOURCE_DIR}/app/WindowMain.cpp
        ${PROJECT_SOURCE_DIR}/app/tarvoline.qrc)
    if(WIN32)
        add_executable(${target} ${PROJECT_SOURCE_DIR}/app/main.cpp
            ${PROJECT_SOURCE_DIR}/app/LinkedWindowStart.cpp ${window_sources})
        target_link_libraries(${target} PRIVATE tarvoline_qt)
        target_compile_definitions(${target} PRIVATE ${ARGN})
    else()
        add_executable(${target} ${PROJECT_SOURCE_DIR}/app/main.cpp
            ${PROJECT_SOURCE_DIR}/app/LoadedWindowStart.cpp)
        target_link_libraries(${target} PRIVATE tarvoline_core ${CMAKE_DL_LIBS})
        target_compile_definitions(${target} PRIVATE
            TARVOLINE_WINDOW_FROM_PROGRAM_FOLDER="${TARVOLINE_WINDOW_FROM_PROGRAM_FOLDER}")
        # The command line takes only the parts of the C++ library it uses: relocating the
        # whole shared library took more memory and time than the folders it makes.
        if(NOT TARVOLINE_SANITIZE AND NOT TARVOLINE_FUZZ)
            target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
        endif()
        # Its relative relocations, most of those the start applies, packed into a few words each:
        # fewer pages to read and touch before the first folder is made.
        target_link_options(${target} PRIVATE -Wl,-z,pack-relative-relocs)
        # Only the code it can reach: the rest of the core and of the C++ library (its locales
        # among them) would spread what a run touches over more pages.
        target_link_options(${target} PRIVATE -Wl,--gc-sections)

        add_library(${window} MODULE ${PROJECT_SOURCE_DIR}/app/WindowModule.cpp ${window_sources})
        target_link_libraries(${window} PRIVATE tarvoline_qt)
        target_compile_definitions(${window} PRIVATE ${ARGN})
        # Only the entry is visible: the program's own copy of the core stays its own.
        target_link_options(${window} PRIVATE
            -Wl,--version-script=${PROJECT_SOURCE_DIR}/app/WindowModule.map -Wl,-z,defs)
        set_target_properties(${window} PROPERTIES PREFIX "" OUTPUT_NAME tarvoline-window)
        tarvoline_strict(${window})
        # Building the program builds what it needs to show its window.
        add_dependencies(${target} ${window})
        if(folder)
            set_target_properties(${window} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${folder})
        endif()
    endif()
    if(folder)
        set_target_properties(${target} PROPERTIES OUTPUT_NAME tarvoline
            RUNTIME_OUTPUT_DIRECTORY ${folder})
    endif()
    tarvoline_strict(${target})
endfunction()

tarvoline_program(tarvoline tarvoline_window "")
