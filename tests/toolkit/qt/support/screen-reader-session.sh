#!/bin/bash
# Runs a test program on a private X display, with a private session bus and an accessibility bus
# of its own, and Qt's screen-reader bridge switched on; the machine's own display and buses are
# never touched, and all three are gone afterwards.
# Usage: screen-reader-session.sh BUS-LAUNCHER PROGRAM [ARGUMENT...]
set -euo pipefail

if [ "${TARVOLINE_SCREEN_READER_SESSION:-}" = inside ]; then
    launcher=$1
    shift
    # Qt takes a bus named here before the one the launcher offers.
    unset AT_SPI_BUS_ADDRESS
    "$launcher" --launch-immediately &
    bus=$!
    status=0
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" || status=$?
    kill "$bus"
    wait "$bus" 2>/dev/null || true
    exit "$status"
fi

own=$(mktemp -d "${TMPDIR:-/tmp}/tarvoline-screen-reader.XXXXXX")
xvfb_pid=""
trap '[ -z "$xvfb_pid" ] || { kill "$xvfb_pid"; wait "$xvfb_pid"; } 2>/dev/null || true
      rm -rf "$own"' EXIT

# Xvfb names the display it took on the descriptor it is given, once it accepts connections.
mkfifo "$own/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$own/display" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 30 display <"$own/display"

status=0
DISPLAY=":$display" TARVOLINE_SCREEN_READER_SESSION=inside dbus-run-session -- "$0" "$@" ||
    status=$?
exit "$status"
