# The two commands of the README. Each installs what is missing first.
JOBS ?= $(shell nproc)
export JOBS
# The build's own make runs stay quiet about the folders they enter.
MAKEFLAGS += --no-print-directory

.PHONY: run test test-windows fuzz build deps package

# What building and running need, and nothing that only testing or packaging uses.
deps:
	@scripts/install-deps.sh build

# The program alone: no tests, so building it needs no test framework, and no warning stops it
# (make test, which shares the folder, turns warnings into errors).
build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DTARVOLINE_WITH_QT=ON -DTARVOLINE_SANITIZE=OFF \
		-DTARVOLINE_TESTS=OFF -DTARVOLINE_WERROR=OFF >/dev/null
	@cmake --build build -j $(JOBS) --target tarvoline

# Without a graphical session it says so before it installs or builds anything.
run:
	@scripts/run.sh --check
	@$(MAKE) build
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

# A Debian package of a Release build, in build-package/.
package:
	@scripts/package.sh
