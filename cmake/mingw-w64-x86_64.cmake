# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads variant, which the
# C++ standard library's threads and GoogleTest need). Programs built with it run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARVOLINE_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARVOLINE_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARVOLINE_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TARVOLINE_MINGW_PREFIX}-windres)

# Libraries and headers come from the mingw-w64 tree (and from any prefix the caller adds, such
# as a GoogleTest built with this same file); programs run at build time come from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TARVOLINE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtime is linked in, so a test program needs no DLL beside it under Wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test discovery and CTest run the programs through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
