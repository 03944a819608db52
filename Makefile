# The two commands of the README. Each installs what is missing first.
JOBS ?= $(shell nproc)
export JOBS
# The build's own make runs stay quiet about the folders they enter.
MAKEFLAGS += --no-print-directory

.PHONY: run test test-windows fuzz build deps package

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DTARVOLINE_WITH_QT=ON -DTARVOLINE_SANITIZE=OFF >/dev/null
	@cmake --build build -j $(JOBS) --target tarvoline

run: build
	@scripts/run.sh build/tarvoline

# Release build in build-bench/, every figure against its bare reference (README, Performance).
.PHONY: bench
bench:
	@scripts/bench.sh

test:
	@scripts/test.sh

fuzz:
	@scripts/fuzz.sh

# The Windows side, cross-compiled with mingw-w64 and run under Wine.
test-windows:
	@scripts/test-windows.sh

# The native Windows program, one static tarvoline.exe, in build-windows-release/.
.PHONY: windows package-windows
windows:
	@scripts/build-windows.sh

# Its installer and portable zip, in build-windows-release/, tried under Wine.
package-windows:
	@scripts/package-windows.sh

# A Debian package of a Release build, in build-package/.
package: deps
	@cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
		-DTARVOLINE_WITH_QT=ON -DTARVOLINE_SANITIZE=OFF -DTARVOLINE_TESTS=OFF >/dev/null
	@cmake --build build-package -j $(JOBS) --target package
