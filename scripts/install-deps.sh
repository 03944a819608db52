#!/bin/sh
# Installs the Debian packages that building, running and testing need, when any is missing.
# As root through apt-get, otherwise through sudo.
set -eu

packages="cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev qt6-qpa-plugins
qt6-translations-l10n libgl-dev fonts-ipafont-gothic clang libclang-rt-14-dev
desktop-file-utils appstream librsvg2-bin dpkg-dev pkg-config libdbus-1-dev xdg-utils libglib2.0-bin
dbus-daemon libxml2-utils xvfb xdotool at-spi2-core libxcb1-dev shellcheck strace
locales libc-l10n $*"

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "These packages are missing and neither root nor sudo is available:$missing" >&2
    exit 1
fi
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
