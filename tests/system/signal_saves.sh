#!/bin/bash
# The end of a desktop session is a close too: SIGTERM, SIGHUP and SIGINT each save the settings
# as the close box does, and the program ends normally.
set -euo pipefail
# shellcheck source=tests/system/own-copy.sh
source "$(dirname "$0")/own-copy.sh"

for signal in TERM HUP INT; do
    rm -f "$work/Tarvoline.ini"
    "$work/tarvoline" >/dev/null 2>&1 &
    pid=$!
    # The signal is sent once the program catches it: its caught-signal mask in /proc names it.
    # A fixed wait lost the race on a loaded machine, where the start under a sanitizer is slow.
    number=$(kill -l "$signal")
    for _ in $(seq 300); do
        caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
        if [ -n "$caught" ] && (((0x$caught >> (number - 1)) & 1)); then
            break
        fi
        sleep 0.1
    done
    kill -s "$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "SIG$signal: the program ended with status $status"
        exit 1
    fi
    if ! grep -q "^auto_exit=1" "$work/Tarvoline.ini"; then
        echo "SIG$signal: no settings were saved"
        exit 1
    fi
done
echo "SIGTERM, SIGHUP and SIGINT each saved the settings and ended the program normally"
