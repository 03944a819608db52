#!/bin/bash
# Builds the native Windows program: a Release tarvoline.exe and its console program
# tarvoline.com, cross-compiled with mingw-w64 and linked statically, in build-windows-release/.
# Checks that they need no DLL but Windows' own and prints their sizes. Prints the path of the
# window program last.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh windows
jobs=${JOBS:-$(nproc)}
build="$PWD/build-windows-release"

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DTARVOLINE_WITH_QT=OFF -DTARVOLINE_TESTS=OFF >/dev/null
if ! cmake --build "$build" -j "$jobs" --target tarvoline >"$build/build.log" 2>&1; then
    cat "$build/build.log" >&2
    exit 1
fi
program="$build/tarvoline.exe"

# Every DLL the programs import must come with Windows itself.
own_dlls='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|shlwapi|imm32|advapi32|ole32|oleacc|oleaut32|uxtheme|msvcrt|ws2_32|version|api-ms-win-[a-z0-9-]+)\.dll$'
for file in "$program" "$build/tarvoline.com"; do
    name=$(basename "$file")
    foreign=$(x86_64-w64-mingw32-objdump -p "$file" | awk '/DLL Name:/ { print tolower($3) }' |
        grep -Ev "$own_dlls" || true)
    if [ -n "$foreign" ]; then
        echo "$name needs DLLs that Windows does not bring: ${foreign//$'\n'/ }" >&2
        exit 1
    fi
    size=$(stat -c %s "$file")
    echo "$name: $((size / 1024)) KB, needs no DLL but Windows' own"
done
echo "$program"
