#!/bin/bash
# A run as root with another user's runtime folder, as "sudo -E tarvoline" gives it (uid 65534
# here): the lock and the socket it makes there are that user's, and the user's own start still
# finds the one running copy. A lock and a socket of root's that an older run left there are
# made anew by the user's next start, and the user's starts after it agree on one copy again.
set -euo pipefail
# shellcheck source=tests/system/own-copy.sh
source "$(dirname "$0")/own-copy.sh"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus

fail() {
    echo "$1"
    exit 1
}
[ "$(id -u)" -eq 0 ] || fail "this test runs as root, as CI does, to start as another user"

# Waits up to twenty seconds: a loaded machine and the sanitizers make a start slow.
wait_for() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

lock=$XDG_RUNTIME_DIR/tarvoline.lock
socket=$XDG_RUNTIME_DIR/tarvoline.come-forward
chmod 755 "$work"
chown 65534:65534 "$XDG_RUNTIME_DIR"
user_home=$work/user
mkdir -p "$user_home/config"
chown -R 65534:65534 "$user_home"

# The program as the user, after the command given (timeout and its time).
as_user() {
    HOME=$user_home XDG_CONFIG_HOME=$user_home/config \
        "$@" setpriv --reuid=65534 --regid=65534 --clear-groups "$work/tarvoline"
}
owned_by() {
    [ -e "$2" ] && [ "$(stat -c %u "$2")" = "$1" ]
}
listening() {
    test -S "$socket"
}

"$work/tarvoline" >"$work/root.out" 2>&1 &
root=$!
wait_for listening || fail "root's copy does not listen: $(cat "$work/root.out")"
owned_by 65534 "$lock" || fail "root's lock is not the user's: $(stat -c %U "$lock")"
owned_by 65534 "$socket" || fail "root's socket is not the user's: $(stat -c %U "$socket")"
status=0
as_user timeout 20 >"$work/user.out" 2>&1 || status=$?
[ "$status" -eq 0 ] ||
    fail "while root's copy ran, the user's start ended with $status: $(cat "$work/user.out")"
kill -0 "$root" 2>/dev/null || fail "root's copy ended"
kill -9 "$root"
wait "$root" 2>/dev/null || true

# What an older run as root left: its own lock and socket, made in a folder of root's and moved
# into the user's.
mkdir -m 700 "$work/root-runtime"
XDG_RUNTIME_DIR=$work/root-runtime "$work/tarvoline" >"$work/old.out" 2>&1 &
old=$!
wait_for test -S "$work/root-runtime/tarvoline.come-forward" ||
    fail "the older run does not listen: $(cat "$work/old.out")"
kill -9 "$old"
wait "$old" 2>/dev/null || true
mv -f "$work/root-runtime/tarvoline.lock" "$work/root-runtime/tarvoline.come-forward" \
    "$XDG_RUNTIME_DIR/"
{ owned_by 0 "$lock" && owned_by 0 "$socket"; } || fail "the planted files are not root's"

as_user >"$work/first.out" 2>&1 &
first=$!
made_anew() {
    owned_by 65534 "$lock" && owned_by 65534 "$socket"
}
wait_for made_anew || fail "the user's start did not make the lock and socket anew: $(
    ls -ln "$XDG_RUNTIME_DIR"
    cat "$work/first.out"
)"
status=0
as_user timeout 20 >"$work/second.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the user's second start ended with $status: $(cat "$work/second.out")"
kill -0 "$first" 2>/dev/null || fail "the user's first copy ended: $(cat "$work/first.out")"
echo "run as root: its lock and socket are the user's; the user's starts keep to one copy"
