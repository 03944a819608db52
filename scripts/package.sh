#!/bin/sh
# Builds the Debian package of a Release build in build-package/, with Debian's hardening flags
# (fortified functions, a read-only GOT bound at start), for the program and its window part,
# and its stripping.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTARVOLINE_WITH_QT=ON -DTARVOLINE_SANITIZE=OFF -DTARVOLINE_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_STRIP="$PWD/scripts/strip-for-package.sh" >/dev/null
rm -f build-package/tarvoline_*.deb
cmake --build build-package -j "${JOBS:-$(nproc)}" --target package
