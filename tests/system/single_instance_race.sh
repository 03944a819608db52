#!/bin/bash
# Ten copies started at the same moment leave exactly one running; once that one is killed with
# SIGKILL, the next start runs.
set -euo pipefail
# shellcheck source=tests/system/own-copy.sh
source "$(dirname "$0")/own-copy.sh"

alive() {
    local count=0 pid
    for pid in "$@"; do
        if kill -0 "$pid" 2>/dev/null; then
            count=$((count + 1))
        fi
    done
    echo "$count"
}

pids=()
for _ in $(seq 10); do
    "$work/tarvoline" >/dev/null 2>&1 &
    pids+=($!)
done
# A second instance ends at once; give every copy time to get that far.
for _ in $(seq 50); do
    [ "$(alive "${pids[@]}")" -le 1 ] && break
    sleep 0.1
done
sleep 1
running=$(alive "${pids[@]}")
if [ "$running" -ne 1 ]; then
    echo "expected one running copy, found $running"
    exit 1
fi
for pid in "${pids[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then
        survivor=$pid
    fi
done
kill -9 "$survivor"
wait "$survivor" 2>/dev/null || true

"$work/tarvoline" >/dev/null 2>&1 &
next=$!
sleep 1
if [ "$(alive "$next")" -ne 1 ]; then
    echo "the start after a killed run did not keep running"
    exit 1
fi
kill -9 "$next"
if [ -e "$work/Tarvoline.ini" ]; then
    echo "a copy that ended at once wrote settings"
    exit 1
fi
echo "single instance: one of ten ran; after SIGKILL the next start ran"
