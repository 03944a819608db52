#!/bin/bash
# Run by CI as root in a fresh minimal Debian 12, from the fresh clone in /root/tarvoline:
# installs what the README asks a machine to have (g++, CMake, make, GoogleTest and git), then
# runs make test and make test-windows, and ends with one line for both. Status 75: the packages
# could not be installed.
set -uo pipefail
cd "$(dirname "$0")/.." || exit
export DEBIAN_FRONTEND=noninteractive
if ! { apt-get update -qq && apt-get autoclean -qq &&
    apt-get install -y -qq --no-install-recommends g++ cmake make googletest git; } \
    >/var/log/ci-setup.log 2>&1; then
    exit 75
fi
echo "ci: fresh Debian 12 ready after $(($(date +%s) - STARTED)) s"

passed=0
failed=0
for command in test test-windows; do
    make "$command" 2>&1 | tee "/var/log/make-$command.log"
    status=${PIPESTATUS[0]}
    tally=$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "/var/log/make-$command.log" | tail -n 1)
    read -r good _ bad _ <<<"${tally:-0 passed, 0 failed}"
    [ "$status" -eq 0 ] || [ "$bad" -gt 0 ] || bad=1
    passed=$((passed + good))
    failed=$((failed + bad))
done
echo "ci: make test and make test-windows on a fresh Debian 12 took $(($(date +%s) - STARTED)) s"
echo "all: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
