#!/bin/bash
# The X server going away is an end too: Qt leaves with exit(1) from inside its event loop, and
# the settings are saved first, as at every other end.
set -euo pipefail
# shellcheck source=tests/system/own-copy.sh
source "$(dirname "$0")/own-copy.sh"
# shellcheck source=tests/system/private-xvfb.sh
source "$(dirname "$0")/private-xvfb.sh"

"$work/tarvoline" >"$work/log" 2>&1 &
pid=$!
wait_for windows_shown 1
kill -s KILL "$xvfb"
status=0
wait "$pid" || status=$?

failed=0
[ "$status" -eq 1 ] || { echo "the program ended with status $status"; failed=1; }
grep -q '^kugiri=' "$work/Tarvoline.ini" 2>/dev/null || { echo "no settings were saved"; failed=1; }
[ "$failed" -eq 0 ] || { cat "$work/log"; exit 1; }
echo "The X server's end saved the settings"
