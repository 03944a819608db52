# The two commands of the README. Each installs what is missing first.
JOBS := $(shell nproc)

.PHONY: run test fuzz build deps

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
