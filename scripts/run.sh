#!/bin/sh
# Starts the program that was just built, when there is a graphical session to show it in.
# With --check, only says whether there is one, so that make run stops before it builds: a
# display that is named but cannot be reached (no server, no access) is told then too, in the
# program's own line.
set -eu
if command -v perl >/dev/null 2>&1; then
    perl "$(dirname "$0")/reach-display.pl"
elif [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Tarvoline needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    exit 1
fi
[ "$1" = --check ] && exit 0
exec "$@"
