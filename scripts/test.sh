#!/bin/bash
# Builds with warnings as errors and runs every test through CTest: once in the normal build,
# once more, the Qt tests included, under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the settings fuzzer (clang, libFuzzer) over its corpus. Then builds the Debian package and
# lints it. Ends with one line "N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/ctest-tally.sh
source scripts/ctest-tally.sh

scripts/install-deps.sh test
jobs=${JOBS:-$(nproc)}
passed=0
failed=0

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DTARVOLINE_WERROR=ON -DTARVOLINE_TESTS=ON "$@" \
        >/dev/null
    cmake --build "$dir" -j "$jobs"
    local log="$dir/ctest.log"
    set +e
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure 2>&1 | tee "$log"
    set -e
    add_ctest_counts "$dir" "$log"
}

run_suite build -DTARVOLINE_WITH_QT=ON -DTARVOLINE_SANITIZE=OFF
# What system libraries keep for the life of the process is not a leak of ours; the names of
# those leaks sit deep in their stacks, so the stacks are whole. Options already set come after,
# and so win.
export LSAN_OPTIONS="suppressions=$PWD/tests/system-library-leaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
run_suite build-sanitize -DTARVOLINE_SANITIZE=ON -DTARVOLINE_WITH_QT=ON
CC=clang CXX=clang++ run_suite build-fuzz -DTARVOLINE_FUZZ=ON -DTARVOLINE_WITH_QT=OFF

# The package as make package builds it; lintian's errors and warnings fail it.
echo "== Debian package"
mkdir -p build-package
if scripts/package.sh >build-package/package.log 2>&1 &&
    lintian --fail-on error,warning build-package/tarvoline_*.deb; then
    echo "lintian: the package is clean"
    passed=$((passed + 1))
else
    cat build-package/package.log
    failed=$((failed + 1))
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
