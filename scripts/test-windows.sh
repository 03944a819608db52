#!/bin/bash
# Checks the Windows side on Linux: cross-compiles the toolkit-free library and its tests with
# mingw-w64 and runs them under Wine, twice: with the Western code page (1252) and with the
# Japanese one (932), which is where the settings file holds Shift-JIS. The tests of the window
# each get a private Xvfb and a private copy of the Wine prefix; the others have no display.
# Everything lives in build-windows/, the Wine prefix and the Japanese locale included. Ends with
# one line "N passed, M failed".
set -euo pipefail
# shellcheck source=scripts/fixed-address-layout.sh
source "$(dirname "$0")/fixed-address-layout.sh"
cd "$(dirname "$0")/.."
# shellcheck source=scripts/ctest-tally.sh
source scripts/ctest-tally.sh

# Debian 12's wine64 runs 64-bit programs on its own: no i386 architecture is needed. The
# locales package brings the ja_JP source that the Japanese run's locale is made from; fonts-wine
# the symbols of the window frames that Wine draws itself.
scripts/install-deps.sh windows
jobs=${JOBS:-$(nproc)}
root="$PWD/build-windows"
toolchain="$PWD/cmake/mingw-w64-x86_64.cmake"
mkdir -p "$root"

# Wine without a display or a desktop, its prefix ours alone, its chatter off, and no offer to
# install Mono or Gecko.
unset DISPLAY WAYLAND_DISPLAY
export WINEPREFIX="$root/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true' EXIT

# GoogleTest from Debian's source package, built with the same toolchain.
gtest="$root/googletest-install"
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$root/googletest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
    cmake --build "$root/googletest" -j "$jobs" >/dev/null
    cmake --install "$root/googletest" >/dev/null
fi

# Wine takes its ANSI code page from the locale, and names files in the locale's charset, so the
# Japanese run needs a real ja_JP.UTF-8 locale; it is made here rather than in the system, and so
# is the en_US.UTF-8 of the windows' English runs.
locales="$root/locale"
for locale in ja_JP en_US; do
    if [ ! -d "$locales/$locale.UTF-8" ]; then
        mkdir -p "$locales"
        localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8"
    fi
done

# The prefix is made once, before the build: test discovery already runs the tests under Wine.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1 || true
    wineserver -w
fi
# Wine draws the buttons of the frames it draws itself in its Marlett font (fonts-wine), which
# this Wine finds only in the prefix's Fonts folder: elsewhere they show as the letters "0 1 r".
cp -u /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
# The window's fonts, where Windows has them, are Japanese fonts Debian has: without these,
# digits and brackets show as boxes. The names go to Wine as UTF-8.
replacements='HKCU\Software\Wine\Fonts\Replacements'
LC_ALL=C.UTF-8 wine reg add "$replacements" /v "ＭＳ ゴシック" /d IPAGothic /f >/dev/null 2>&1
LC_ALL=C.UTF-8 wine reg add "$replacements" /v "ＭＳ Ｐゴシック" /d IPAPGothic /f >/dev/null 2>&1
wineserver -w

build="$root/tarvoline"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Debug \
    -DTARVOLINE_WITH_QT=OFF -DTARVOLINE_WERROR=ON -DCMAKE_FIND_ROOT_PATH="$gtest" >/dev/null
cmake --build "$build" -j "$jobs"

passed=0
failed=0

# run_suite NAME VARIABLE=VALUE... -- CTEST-ARGUMENTS...: runs the tests through CTest with
# those variables set for it (not for this shell, which has no use for the Japanese locale).
run_suite() {
    local name=$1
    shift
    local environment=()
    while [ "$1" != "--" ]; do
        environment+=("$1")
        shift
    done
    shift
    local log="$build/ctest-$name.log"
    echo "== Windows tests under Wine, $name"
    set +e
    # A test that fails is started once more and fails only if it fails twice: a guard against
    # a failed start of Wine itself, whose known cause the fixed address layout removes.
    env "${environment[@]}" ctest --test-dir "$build" -j "$jobs" --output-on-failure \
        --repeat until-pass:2 "$@" 2>&1 |
        tee "$log"
    set -e
    add_ctest_counts "$name" "$log"
}

# Wine's UI language is the message locale's, which the program's texts follow: Japanese in both
# runs, but for the tests named English.
run_suite "code page 1252" LOCPATH="$locales" LC_ALL= LC_CTYPE=C.UTF-8 LC_MESSAGES=ja_JP.UTF-8 \
    -- -E '^Cp932'
run_suite "code page 932" LOCPATH="$locales" LC_ALL=ja_JP.UTF-8 -- -E '^Cp1252'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
