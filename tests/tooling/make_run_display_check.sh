#!/bin/bash
# The display check that make run makes before it builds, against a private X server that
# takes only its own cookie: with that cookie the display is reached and nothing is said; with
# another one, or with none, it is refused in the program's one line, as Qt would be.
set -euo pipefail
check=$1/scripts/run.sh
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# An authority entry for every host and display, as Xvfb reads it and as a client looks it up.
authority() {
    printf '\xff\xff\x00\x00\x00\x00\x00\x12MIT-MAGIC-COOKIE-1\x00\x10%s' "$1"
}
authority 0123456789abcdef >"$work/cookie"
authority fedcba9876543210 >"$work/other-cookie"
: >"$work/no-cookie"
Xvfb -displayfd 3 -nolisten tcp -auth "$work/cookie" 3>"$work/display" 2>"$work/xvfb.err" &
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || {
    echo "Xvfb did not start: $(cat "$work/xvfb.err")"
    exit 1
}
display=":$(head -n 1 "$work/display")"

failed=0
try() {
    local authority=$1 expected=$2 status=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" XAUTHORITY="$work/$authority" \
        "$check" --check >"$work/out" 2>"$work/err" || status=$?
    if [ "$status:$(cat "$work/out" "$work/err")" != "$expected" ]; then
        echo "with $authority: status $status, said: $(cat "$work/out" "$work/err")"
        failed=1
    fi
}
refused="1:Tarvoline needs a graphical session: the display \"$display\" cannot be reached."
try cookie "0:"
try other-cookie "$refused"
try no-cookie "$refused"
exit "$failed"
