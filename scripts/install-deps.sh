#!/bin/sh
# Installs the Debian packages of the groups named, and any package named, when one is missing.
# As root through apt-get, otherwise through sudo. Without a group, the build group: what
# building and running the program need.
#   build    compiler, CMake, Qt, the platform plugins, the Japanese font and translations
#   test     GoogleTest, clang for the fuzzer, Xvfb, and the checkers of make test
#   fuzz     clang and its fuzzer runtime
#   bench    Google Benchmark, strace, Xvfb, mingw-w64 and Wine
#   package  dpkg-dev (dpkg-shlibdeps)
#   windows  CMake, mingw-w64, Wine and its fonts, GoogleTest's sources, Xvfb for the window tests
#   icons    rsvg-convert
#   ci       debootstrap and slirp4netns, for the fresh Debian 12 that CI tests in
# Usage: install-deps.sh [GROUP...] [PACKAGE...]
set -eu

# xdg-utils opens a new folder in the file manager when no file manager answers on the bus.
build="cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
fonts-ipafont-gothic libdbus-1-dev xdg-utils gettext"
fuzz="clang libclang-rt-14-dev"
icons="librsvg2-bin"
ci="debootstrap slirp4netns"
package="dpkg-dev"
# make test also builds the package and lints it, and checks the icon and every script; the
# screen-reader test runs the window on Xvfb with the accessibility bus, the window-manager
# stand-in speaks xcb, the file managers' per-user actions are checked with xmllint, each
# action's command line is taken apart by GLib's own parser (libglib2.0-dev), and a second
# start is traced.
test="$build $fuzz $icons $package libgtest-dev libgmock-dev desktop-file-utils appstream lintian
mandoc shellcheck clang-format bash-completion git libglib2.0-bin dbus-daemon xvfb at-spi2-core
libxml2-utils libglib2.0-dev libxcb1-dev strace xdotool locales libc-l10n gettext"
# make bench also measures the Windows program under Wine.
bench="$build libbenchmark-dev strace xvfb xauth g++-mingw-w64-x86-64-posix wine wine64 fonts-wine
locales"
windows="cmake make g++-mingw-w64-x86-64-posix wine wine64 googletest locales xvfb fonts-wine"

packages=""
named_group=no
for word in "$@"; do
    case $word in
        build) packages="$packages $build" named_group=yes ;;
        test) packages="$packages $test" named_group=yes ;;
        fuzz) packages="$packages $fuzz" named_group=yes ;;
        bench) packages="$packages $bench" named_group=yes ;;
        package) packages="$packages $build $package" named_group=yes ;;
        windows) packages="$packages $windows" named_group=yes ;;
        icons) packages="$packages $icons" named_group=yes ;;
        ci) packages="$packages $ci" named_group=yes ;;
        *) packages="$packages $word" ;;
    esac
done
[ "$named_group" = yes ] || packages="$build $packages"

missing=""
for package in $packages; do
    case " $missing " in *" $package "*) continue ;; esac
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
