#!/bin/sh
# Runs a test program on a private X display, with a private session bus and an accessibility
# bus of its own, and Qt's screen-reader bridge switched on: the machine's own display and buses
# are never touched. The first argument is the accessibility bus launcher.
set -eu
if [ "${TARVOLINE_SCREEN_READER_SESSION:-}" != inside ]; then
    export TARVOLINE_SCREEN_READER_SESSION=inside
    exec xvfb-run -a dbus-run-session -- "$0" "$@"
fi
launcher=$1
shift
"$launcher" --launch-immediately &
bus=$!
status=0
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" || status=$?
kill "$bus"
wait "$bus" || true
exit "$status"
