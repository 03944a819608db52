# One library per row of docs/layers.txt, linking only the rows that row may use, so the build
# holds the layering the include check reads from the same file. A row is named after its place:
# tarvoline_layer_engine, tarvoline_layer_ui_form, tarvoline_layer_os_linux. A row whose place
# has no C++ sources (a header, or a folder of headers) is an INTERFACE library. Rows that may
# use everything (app, tests, bench) are no library: they are the programs and tests themselves.
#
# tarvoline_layers(LAYERS_FILE [LINKED_SERVICES SOURCE...]) makes the rows whose folder holds
# sources for this system and sets TARVOLINE_LAYER_ROWS to their targets, lowest first as the
# file lists them. LINKED_SERVICES names the system's definitions of functions that services/
# declares, such as the code page's: they leave their system's row for a library of their own
# that the services row links, so a row that may use services finds them, and nothing else of
# the system's row.

function(tarvoline_layer_target place out)
    string(MAKE_C_IDENTIFIER "${place}" id)
    set(${out} tarvoline_layer_${id} PARENT_SCOPE)
endfunction()

# The places a system does not build: each system has one os/ folder, and the toolkits are
# chosen by the options.
function(tarvoline_layer_skipped place out)
    set(skipped FALSE)
    if(place STREQUAL "os/linux" AND WIN32)
        set(skipped TRUE)
    elseif(place STREQUAL "os/windows" AND NOT WIN32)
        set(skipped TRUE)
    elseif(place STREQUAL "toolkit/qt" AND NOT TARVOLINE_WITH_QT)
        set(skipped TRUE)
    elseif(place STREQUAL "toolkit/win32" AND (NOT WIN32 OR TARVOLINE_WITH_QT))
        set(skipped TRUE)
    endif()
    set(${out} ${skipped} PARENT_SCOPE)
endfunction()

function(tarvoline_layers layers_file)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKED_SERVICES")
    list(TRANSFORM arg_LINKED_SERVICES PREPEND "${PROJECT_SOURCE_DIR}/")
    file(STRINGS "${layers_file}" rule_lines REGEX "^[^#].*:")
    set(rows "")
    foreach(line IN LISTS rule_lines)
        string(REGEX MATCH "^([^:]+):(.*)$" _ "${line}")
        string(STRIP "${CMAKE_MATCH_1}" place)
        string(STRIP "${CMAKE_MATCH_2}" allowed)
        string(REGEX REPLACE "[ \t]+" ";" allowed "${allowed}")
        tarvoline_layer_skipped("${place}" skipped)
        if("*" IN_LIST allowed OR skipped)
            continue()
        endif()
        tarvoline_layer_target("${place}" target)
        if(IS_DIRECTORY "${PROJECT_SOURCE_DIR}/${place}")
            file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${place}/*.cpp")
            if(arg_LINKED_SERVICES)
                list(REMOVE_ITEM sources ${arg_LINKED_SERVICES})
            endif()
        else()
            set(sources "")
        endif()
        if(sources)
            add_library(${target} STATIC ${sources})
            set(scope PUBLIC)
            tarvoline_strict(${target})
        else()
            add_library(${target} INTERFACE)
            set(scope INTERFACE)
        endif()
        # A row links the rows it may use that this system builds; the file lists every row
        # below the rows that use it, so each one it names is made already.
        foreach(used IN LISTS allowed)
            tarvoline_layer_target("${used}" used_target)
            if(TARGET ${used_target} AND NOT used_target STREQUAL target)
                target_link_libraries(${target} ${scope} ${used_target})
            endif()
        endforeach()
        if(place STREQUAL "services" AND arg_LINKED_SERVICES)
            add_library(tarvoline_linked_services STATIC ${arg_LINKED_SERVICES})
            target_link_libraries(tarvoline_linked_services PRIVATE tarvoline_layer_base)
            tarvoline_strict(tarvoline_linked_services)
            target_link_libraries(${target} ${scope} tarvoline_linked_services)
        endif()
        list(APPEND rows ${target})
    endforeach()
    set(TARVOLINE_LAYER_ROWS ${rows} PARENT_SCOPE)
endfunction()

# The link wall: a row linked whole into a shared object that may leave no symbol undefined,
# against only the rows it may use (its own link interface), so a call into a row it may not use
# fails the build even where no include shows it (a function declared by hand). Static libraries
# alone would let the final program's link resolve such a call. The sanitizers' runtime is linked
# into programs only, so their builds, and Windows, where no such shared object is made, go
# without the wall.
function(tarvoline_link_wall target)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY")
        return()
    endif()
    set(empty "${PROJECT_BINARY_DIR}/generated/link-wall.cpp")
    if(NOT EXISTS "${empty}")
        file(WRITE "${empty}" "// The link wall's object holds nothing of its own.\n")
    endif()
    add_library(${target}_wall SHARED "${empty}")
    target_link_libraries(${target}_wall PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
    target_link_options(${target}_wall PRIVATE -Wl,-z,defs)
    set_target_properties(${target}_wall PROPERTIES LIBRARY_OUTPUT_DIRECTORY
        "${PROJECT_BINARY_DIR}/link-walls")
endfunction()
