#!/bin/bash
# Packages the native Windows program in build-windows-release/: the installer
# tarvoline-setup-<version>.exe (made with NSIS) and the portable tarvoline-<version>-portable.zip
# (the program alone; a portable copy keeps its settings beside it). Then tries the installer
# under Wine in a prefix of its own: a silent install, the program and its menu entry there, a
# silent uninstall that takes them away and leaves the user's settings.
set -euo pipefail
# shellcheck source=scripts/fixed-address-layout.sh
source "$(dirname "$0")/fixed-address-layout.sh"
cd "$(dirname "$0")/.."

scripts/install-deps.sh windows nsis zip
program=$(scripts/build-windows.sh | tail -n 1)
build=$(dirname "$program")
version=$(sed -n 's/^project(Tarvoline VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
setup="$build/tarvoline-setup-$version.exe"
portable="$build/tarvoline-$version-portable.zip"

makensis -V2 -DVERSION="$version" -DPROGRAM="$program" -DOUTPUT="$setup" app/tarvoline-setup.nsi
rm -f "$portable"
zip -j -q "$portable" "$program"

# The trial install, in a prefix that is made for it and removed afterwards.
unset DISPLAY WAYLAND_DISPLAY
export WINEPREFIX="$build/package-check-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
wineboot --init >/dev/null 2>&1 || true
wineserver -w
drive_c="$WINEPREFIX/drive_c"
installed="$drive_c/Program Files/Tarvoline"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tarvoline.lnk"
# The prefix's one user besides Public.
user_folder=$(find "$drive_c/users" -mindepth 1 -maxdepth 1 ! -name Public | head -n 1)
settings="$user_folder/AppData/Roaming/Tarvoline/Tarvoline.ini"

fail() {
    echo "package check: $1" >&2
    exit 1
}
wine "$setup" /S
wineserver -w
[ -f "$installed/tarvoline.exe" ] || fail "the installer put no tarvoline.exe in Program Files"
[ -f "$installed/uninstall.exe" ] || fail "the installer made no uninstaller"
[ -f "$menu" ] || fail "the installer made no Start-menu entry"
mkdir -p "$(dirname "$settings")"
printf '[option]\r\n' >"$settings"
wine "$installed/uninstall.exe" /S
wineserver -w
# The uninstaller runs a copy of itself, which ends a moment later.
for _ in $(seq 50); do
    [ -e "$installed" ] || break
    sleep 0.2
done
[ ! -e "$installed/tarvoline.exe" ] || fail "the uninstaller left tarvoline.exe"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entry"
[ -f "$settings" ] || fail "the uninstaller took the user's settings"

echo "$setup"
echo "$portable"
