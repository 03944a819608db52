#!/bin/sh
# Starts the program that was just built, when there is a graphical session to show it in.
# With --check, only says whether there is one, so that make run stops before it builds.
set -eu
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Tarvoline needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    exit 1
fi
[ "$1" = --check ] && exit 0
exec "$@"
