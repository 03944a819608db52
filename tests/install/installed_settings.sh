#!/bin/bash
# Where the real program keeps its settings: a copy installed with cmake --install writes
# Tarvoline.ini in $XDG_CONFIG_HOME/Tarvoline, although its own folder takes new files here; a
# copy in a folder of its own (portable) still writes it beside itself. Each copy is started
# headless and ended by SIGTERM, which saves like the close box.
set -euo pipefail
cmake=$1
build=$2
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
mkdir "$work/portable"
cp "$work/prefix/bin/tarvoline" "$work/prefix"/lib*/tarvoline/tarvoline-window.so "$work/portable/"

# Starts the program, waits until it holds the single-instance lock and has had time to show
# its window and take the signals over, then ends it the way the desktop session does.
run_and_end() {
    rm -f "$XDG_RUNTIME_DIR/tarvoline.lock"
    "$1" >"$work/out" 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        [ -e "$XDG_RUNTIME_DIR/tarvoline.lock" ] && break
        sleep 0.05
    done
    sleep 1
    kill -TERM "$pid"
    local status=0
    wait "$pid" || status=$?
    pid=""
    if [ "$status" -ne 0 ]; then
        echo "$1 ended with status $status after SIGTERM:"
        cat "$work/out"
        exit 1
    fi
}

run_and_end "$work/prefix/bin/tarvoline"
if [ -e "$work/prefix/bin/Tarvoline.ini" ]; then
    echo "the installed copy wrote its settings beside itself"
    exit 1
fi
if [ ! -s "$XDG_CONFIG_HOME/Tarvoline/Tarvoline.ini" ]; then
    echo "the installed copy saved no settings in \$XDG_CONFIG_HOME/Tarvoline"
    exit 1
fi

rm -r "$XDG_CONFIG_HOME"
run_and_end "$work/portable/tarvoline"
if [ ! -s "$work/portable/Tarvoline.ini" ] || [ -e "$XDG_CONFIG_HOME" ]; then
    echo "the portable copy did not keep its settings beside itself"
    exit 1
fi
echo "installed: settings in \$XDG_CONFIG_HOME/Tarvoline; portable: beside the program"
