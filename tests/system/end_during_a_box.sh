#!/bin/bash
# SIGTERM while a box of 実行 is open ends the program there: the settings are saved, and the
# command takes no further step: no folder for the rows after it, no file manager for the folders
# made before it.
set -euo pipefail
# shellcheck source=tests/system/own-copy.sh
source "$(dirname "$0")/own-copy.sh"
# shellcheck source=tests/system/private-xvfb.sh
source "$(dirname "$0")/private-xvfb.sh"

mkdir -p "$work/a" "$work/b" "$work/bin"
printf '[history_path0]\r\nOptDir0=True\r\nOptDir1=False\r\n[history_path_text0]\r\npath0=%s\r\npath1=%s\r\n[option]\r\ndate_time0=True\r\nwindow_open=1\r\nauto_exit=0\r\n' \
    "$work/a" "$work/b" >"$work/Tarvoline.ini"
# The file manager, as the program finds it without a session bus.
printf '#!/bin/sh\necho "$@" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

folder_made_in() { [ -n "$(ls "$1")" ]; }

"$work/tarvoline" >"$work/log" 2>&1 &
pid=$!
wait_for windows_shown 1
main=$(xdotool search --onlyvisible --name '^Tarvoline$')
# 実行, at its place in the window (twips / 15 at 96 dpi).
xdotool mousemove --window "$main" 388 468 click 1
wait_for windows_shown 2
box=$(xdotool search --onlyvisible --name '^Tarvoline$' | grep -v "^$main\$")
# OK at the first row's confirmation; the second row's confirmation comes next.
xdotool mousemove --window "$box" 10 10 key Return
wait_for folder_made_in "$work/a"
wait_for windows_shown 2
kill -s TERM "$pid"
status=0
wait "$pid" || status=$?

failed=0
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; failed=1; }
grep -q '^kugiri=' "$work/Tarvoline.ini" || { echo "no settings were saved"; failed=1; }
[ -z "$(ls "$work/b")" ] || { echo "the second row's folder was made: $(ls "$work/b")"; failed=1; }
[ ! -e "$work/opened" ] || { echo "the file manager was started: $(cat "$work/opened")"; failed=1; }
[ "$failed" -eq 0 ] || { cat "$work/log"; exit 1; }
echo "SIGTERM during a box saved the settings, and the command went no further"
