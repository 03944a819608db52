# shellcheck shell=bash
# Sourced by the scripts here: a copy of the program and its window part ($1 and $2) in a fresh
# folder of its own ($work), with a home, configuration and runtime folder of its own, on the
# offscreen platform. Whatever the script leaves running is killed and the folder removed at its
# end.
program=$1
window_part=$2
work=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$program" "$work/tarvoline"
cp "$window_part" "$work/"
