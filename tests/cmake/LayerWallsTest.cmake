# The walls the build itself holds, tried with what gets past an include check:
# - a call into a row that may not be used, through a function declared by hand, fails the
#   link wall of cmake/Layers.cmake (tried on a small tree of three rows, built for real);
# - a header of another row's library (the session bus's, os/linux's alone) is not found from
#   the engine row, while the row that talks to the bus finds it.
#
#   cmake -DROOT=<source tree> -DWORK=<empty folder> -DCXX=<compiler> -DGENERATOR=<generator>
#         -DFLAGS=<folder of the rows' include flags> -P LayerWallsTest.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/tree/low" "${WORK}/tree/high" "${WORK}/tree/other")

# The small tree: high may use low, and neither may use other.
file(WRITE "${WORK}/tree/layers.txt" "low: low\nother: low\nhigh: low\n")
file(WRITE "${WORK}/tree/low/Low.cpp" "int Low() { return 1; }\n")
file(WRITE "${WORK}/tree/other/Other.cpp" "int Other() { return 2; }\n")
file(WRITE "${WORK}/tree/CMakeLists.txt" "
cmake_minimum_required(VERSION 3.25)
project(Walls LANGUAGES CXX)
function(tarvoline_strict target)
endfunction()
include(${ROOT}/cmake/Layers.cmake)
tarvoline_layers(\${PROJECT_SOURCE_DIR}/layers.txt)
foreach(row IN LISTS TARVOLINE_LAYER_ROWS)
    tarvoline_link_wall(\${row})
endforeach()
")

function(build_tree result output)
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${WORK}/tree" -B "${WORK}/build"
                            -G "${GENERATOR}" -DCMAKE_CXX_COMPILER=${CXX}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(code EQUAL 0)
        execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}/build"
                        RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
    endif()
    set(${result} "${code}" PARENT_SCOPE)
    set(${output} "${out}" PARENT_SCOPE)
endfunction()

file(WRITE "${WORK}/tree/high/High.cpp" "int Low();\nint High() { return Low(); }\n")
build_tree(code out)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "a call into an allowed row failed its wall:\n${out}")
endif()

file(WRITE "${WORK}/tree/high/High.cpp" "int Other();\nint High() { return Other(); }\n")
build_tree(code out)
if(code EQUAL 0 OR NOT out MATCHES "undefined reference to .Other\\(\\)")
    message(FATAL_ERROR "a call declared by hand into a row high may not use was built:\n${out}")
endif()

# The rows' include paths, as the build compiles them.
file(WRITE "${WORK}/bus.cpp" "#include <dbus/dbus.h>\n")
function(compile_with row result output)
    file(STRINGS "${FLAGS}/${row}.txt" folders)
    list(TRANSFORM folders PREPEND "-I")
    execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only ${folders} "${WORK}/bus.cpp"
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(${result} "${code}" PARENT_SCOPE)
    set(${output} "${out}" PARENT_SCOPE)
endfunction()
compile_with(tarvoline_layer_os_linux code out)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the row that talks to the session bus does not find its header:\n${out}")
endif()
compile_with(tarvoline_layer_engine code out)
if(code EQUAL 0 OR NOT out MATCHES "dbus/dbus.h")
    message(FATAL_ERROR "the engine row finds the session bus's header:\n${out}")
endif()
message(STATUS "the link walls and the rows' include paths hold")
