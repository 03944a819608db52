#!/bin/bash
# Runs the settings fuzzer for FUZZ_SECONDS (default 600), growing its corpus in the build tree.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DTARVOLINE_FUZZ=ON \
    -DTARVOLINE_WITH_QT=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)"
mkdir -p build-fuzz/tests/fuzz/corpus
exec build-fuzz/tests/fuzz/settings_fuzzer -max_total_time="${FUZZ_SECONDS:-600}" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -fork="$(nproc)" \
    build-fuzz/tests/fuzz/corpus tests/fuzz/corpus
