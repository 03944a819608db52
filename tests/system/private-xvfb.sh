# shellcheck shell=bash
# Sourced after own-copy.sh: an X server of the script's own, on a display number it picked
# itself, for the X11 platform. $xvfb is its process id.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"${work:?}/display" >/dev/null 2>&1 &
# shellcheck disable=SC2034  # for the scripts that source this one
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
DISPLAY=:$(cat "$work/display")
export DISPLAY QT_QPA_PLATFORM=xcb

# Runs its arguments as a command until it succeeds, for at most five seconds.
wait_for() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.05
    done
    echo "timed out waiting for: $*"
    cat "$work/log" 2>/dev/null || true
    exit 1
}

# True when exactly $1 windows titled Tarvoline are shown: the main window, and any box over it.
windows_shown() {
    [ "$(xdotool search --onlyvisible --name '^Tarvoline$' 2>/dev/null | wc -l)" -eq "$1" ]
}
