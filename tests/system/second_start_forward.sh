#!/bin/bash
# On a private X server under a stand-in window manager ($3) that logs what it is asked: a
# second start asks the running copy to come forward, and its window asks the window manager
# for the activation. The second copy ends with status 0 without opening the settings file,
# neither copy writes it, and the first goes on running.
set -euo pipefail
# shellcheck source=tests/system/own-copy.sh
source "$(dirname "$0")/own-copy.sh"
window_manager=$3
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
unset WAYLAND_DISPLAY XDG_ACTIVATION_TOKEN DESKTOP_STARTUP_ID

fail() {
    echo "$1"
    [ -f "$work/wm.log" ] && sed 's/^/  window manager: /' "$work/wm.log"
    exit 1
}

# Waits up to twenty seconds for a command to succeed: a loaded machine and the sanitizers make
# a start slow.
wait_for() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

has_line() {
    [ -s "$1" ]
}

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.err" &
wait_for has_line "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
"$window_manager" "$work/wm.log" >"$work/wm.ready" &
wait_for grep -q ready "$work/wm.ready" || fail "the window manager did not start"

printf '[option]\r\ndate_format=2\r\n' >"$work/Tarvoline.ini"
cp -p "$work/Tarvoline.ini" "$work/settings.before"
"$work/tarvoline" >"$work/first.out" 2>&1 &
first=$!
mapped() {
    grep -E "^map [0-9]+ pid $first$" "$work/wm.log" >/dev/null 2>&1
}
wait_for mapped || fail "the first window was not mapped: $(cat "$work/first.out")"
window=$(grep -E "^map [0-9]+ pid $first$" "$work/wm.log" | head -n 1 | cut -d ' ' -f 2)
wait_for test -S "$XDG_RUNTIME_DIR/tarvoline.come-forward" || fail "the first copy does not listen"
before=$(wc -l <"$work/wm.log")

status=0
# Traced, the sanitizers' leak check cannot run (it refuses to work under ptrace).
ASAN_OPTIONS=detect_leaks=0 timeout 20 strace -f -qq -e trace=open,openat,openat2 \
    -o "$work/second.trace" "$work/tarvoline" >"$work/second.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the second copy ended with $status: $(cat "$work/second.out")"
asked() {
    tail -n +"$((before + 1))" "$work/wm.log" | grep -q "^activate $window source 1$"
}
wait_for asked || fail "the first window did not ask to be activated"

kill -0 "$first" 2>/dev/null || fail "the first copy ended"
! grep -q "Tarvoline.ini" "$work/second.trace" ||
    fail "the second copy opened the settings: $(grep Tarvoline.ini "$work/second.trace")"
cmp -s "$work/Tarvoline.ini" "$work/settings.before" || fail "the settings file changed"
[ "$(stat -c %Y "$work/Tarvoline.ini")" = "$(stat -c %Y "$work/settings.before")" ] ||
    fail "the settings file was written"
leftovers=$(find "$work" "$XDG_CONFIG_HOME" -name '*Tarvoline.ini?*')
[ -z "$leftovers" ] || fail "a save was begun: $leftovers"
echo "second start: window $window asked the window manager to activate it; status 0, settings untouched"
