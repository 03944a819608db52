#!/bin/bash
# A FIFO where the program reads a file would wait for a writer for ever: as Tarvoline.ini it
# held up both the window and "tarvoline create", and as user-dirs.dirs the desktop choice. Each
# case must end within a second, and the FIFO is still there, never saved over.
set -euo pipefail
# shellcheck source=tests/system/own-copy.sh
source "$(dirname "$0")/own-copy.sh"

fail() {
    echo "$1"
    exit 1
}

still_fifo() {
    [ -p "$1" ] || fail "$1 is no longer a FIFO"
}

# The settings file as a FIFO: the command line reads the defaults and makes its folder.
mkfifo "$work/Tarvoline.ini"
mkdir "$work/into"
status=0
timeout 1 "$work/tarvoline" create --mode date "$work/into" >"$work/out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "create with a FIFO as its settings ended with status $status"
[ "$(find "$work/into" -mindepth 1 | wc -l)" -eq 1 ] || fail "create made no folder"
still_fifo "$work/Tarvoline.ini"

# The window with the same FIFO opens, and SIGTERM ends it at once without saving over it.
"$work/tarvoline" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 100); do
    [ -e "$XDG_RUNTIME_DIR/tarvoline.lock" ] && break
    sleep 0.05
done
sleep 0.5
kill -TERM "$pid"
for _ in $(seq 10); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    fail "the window with a FIFO as its settings did not end within a second of SIGTERM"
fi
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the window with a FIFO as its settings ended with status $status"
still_fifo "$work/Tarvoline.ini"

# user-dirs.dirs as a FIFO, the desktop the saved place: the fallback desktop folder is used.
rm "$work/Tarvoline.ini"
printf '[history_path0]\r\nOptDir0=False\r\nOptDir1=True\r\n' >"$work/Tarvoline.ini"
mkfifo "$XDG_CONFIG_HOME/user-dirs.dirs"
mkdir "$HOME/Desktop"
status=0
timeout 1 "$work/tarvoline" create --mode date >"$work/out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "create on the desktop with a FIFO as user-dirs.dirs: status $status"
grep -q "^$HOME/Desktop/" "$work/out" || fail "not made on the fallback desktop: $(cat "$work/out")"
still_fifo "$XDG_CONFIG_HOME/user-dirs.dirs"
echo "every FIFO was passed over at once"
