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
# A missed goal ends make bench with status 1, a failure with 2. A failing recipe always ends
# make with 2, so the benchmark runs while make reads this file, appending to make's own
# output, and a missed goal turns on question mode, whose status for a target still to be made
# is 1.
.PHONY: bench
ifeq ($(MAKECMDGOALS),bench)
BENCH_STATUS := $(shell scripts/bench.sh >>/proc/$$PPID/fd/1; echo $$?)
ifeq ($(BENCH_STATUS),1)
MAKEFLAGS += --question
else ifneq ($(BENCH_STATUS),0)
$(error make bench failed (status $(BENCH_STATUS)))
endif
endif
bench:
	@:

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
package:
	@scripts/package.sh
