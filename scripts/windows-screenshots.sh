#!/bin/bash
# Takes the README's pictures of the native windows, docs/windows-main-window.png,
# docs/windows-folder-picker.png and docs/windows-main-window-label.png (with a label typed), and
# the same in English (docs/windows-main-window-en.png, ...):
# the real windows under Wine, in a desktop of Wine's own (so they have their frames) on a
# private Xvfb, with the Japanese fonts of the test prefix. Run it after make test-windows, whose
# build and prefix it uses.
set -euo pipefail
# shellcheck source=scripts/fixed-address-layout.sh
source "$(dirname "$0")/fixed-address-layout.sh"
cd "$(dirname "$0")/.."

scripts/install-deps.sh windows imagemagick
repo=$PWD
root="$repo/build-windows"
build="$root/tarvoline"
[ -f "$root/wineprefix/system.reg" ] || {
    echo "Run make test-windows first: it makes the build and the Wine prefix." >&2
    exit 1
}
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target windows_screenshots >/dev/null

pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
export WINEPREFIX="$root/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Japanese, then English: Wine's UI language follows the locale, and the C locale's is English.
for locale in ja_JP.UTF-8 C.UTF-8; do
    (cd "$pictures" && LOCPATH="$root/locale" LC_ALL=$locale \
        "$repo/tests/windows/gui/isolated-wine.sh" explorer /desktop=Tarvoline,1024x768 \
        "$build/tests/windows_screenshots.exe")
done
for name in windows-main-window windows-folder-picker windows-main-window-label; do
    for picture in "$name" "$name-en"; do
        convert "$pictures/$picture.bmp" -strip "docs/$picture.png"
        echo "docs/$picture.png"
    done
done
