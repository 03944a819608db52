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
    for _ in $(seq 50); do
        [ -e "$XDG_RUNTIME_DIR/tarvoline.lock" ] && break
        sleep 0.1
    done
    sleep 0.5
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
