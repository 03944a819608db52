# The include check on a copy of the tree: the copy as it is passes, and each forbidden include
# added to it, or a file in a folder with no rule, makes the check fail naming that file.
#
#   cmake -DROOT=<source tree> -DWORK=<empty folder to copy into> -P CheckIncludesTest.cmake

cmake_minimum_required(VERSION 3.25)

set(check "${ROOT}/cmake/CheckIncludes.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB tops RELATIVE "${ROOT}" "${ROOT}/*")
foreach(top IN LISTS tops)
    if(NOT top MATCHES "^(\\.|build)" AND NOT EXISTS "${ROOT}/${top}/CMakeCache.txt")
        file(COPY "${ROOT}/${top}" DESTINATION "${WORK}")
    endif()
endforeach()

function(run_check result output)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -DLAYERS=${WORK}/docs/layers.txt
                            -P "${check}"
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(${result} "${code}" PARENT_SCOPE)
    set(${output} "${out}" PARENT_SCOPE)
endfunction()

run_check(code out)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the unchanged tree fails the check:\n${out}")
endif()

# file that gets the include | what it includes, in quotes unless in angle brackets
set(forbidden
    "engine/makeDir.cpp|ui/main/FrmMainControls.h"
    "settings/editIni.h|ui/form/Form.h"
    "cli/CreateRun.cpp|ui/main/FrmMain.h"
    "ui/picker/FrmDirSearch.h|ui/main/RecentPaths.h"
    "toolkit/qt/FormBinding.h|os/windows/BringWindowToFront.h"
    "base/Text.h|services/Clock.h"
    "os/linux/XdgDesktopFolder.h|engine/getPath.h"
    "engine/Preview.cpp|<ui/form/Form.h>"
    "services/Clock.h|../engine/getPath.h"
    "engine/makeDir.cpp|engine/../os/linux/PosixFileSystem.h"
    "ui/form/Form.h|./ui/main/FrmMain.h"
    "settings/editIni.cpp|../os/linux/PosixTextFileStore.h")
foreach(case IN LISTS forbidden)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 file)
    list(GET parts 1 included)
    file(READ "${WORK}/${file}" original)
    if(included MATCHES "^<")
        file(APPEND "${WORK}/${file}" "#include ${included}\n")
        string(REGEX REPLACE "^<(.*)>$" "\\1" included "${included}")
    else()
        file(APPEND "${WORK}/${file}" "#include \"${included}\"\n")
    endif()
    run_check(code out)
    file(WRITE "${WORK}/${file}" "${original}")
    if(code EQUAL 0 OR NOT out MATCHES "${file}: includes ${included}")
        message(FATAL_ERROR "${file} including ${included} was not reported:\n${out}")
    endif()
endforeach()

# An allowed include passes, and so does a library header in angle brackets.
file(APPEND "${WORK}/ui/main/FrmMain.cpp" "#include \"ui/picker/FrmDirSearch.h\"\n")
file(APPEND "${WORK}/engine/Preview.cpp" "#include <gtest/gtest.h>\n")
run_check(code out)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "an allowed include was reported:\n${out}")
endif()

file(MAKE_DIRECTORY "${WORK}/newlayer")
file(WRITE "${WORK}/newlayer/Thing.h" "#pragma once\n")
run_check(code out)
if(code EQUAL 0 OR NOT out MATCHES "newlayer/Thing.h: no rule")
    message(FATAL_ERROR "a file in a folder with no rule passed:\n${out}")
endif()
message(STATUS "the include check holds and catches every forbidden include tried")
