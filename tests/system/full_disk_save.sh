#!/bin/bash
# A settings file in a folder the user may not write is rewritten in place at the end. On a full
# disk that rewrite stopped halfway and cut off the user's own last section; now the save is not
# made and the file keeps every byte. The disk is a small tmpfs in a mount namespace of the test's
# own: as root for the real run (the program then runs as nobody), else in a user namespace, where
# the program runs as that namespace's root without any capability, so the folder's mode holds.
set -euo pipefail

# Inside the namespace: the full disk with the settings on it, then the window, ended by SIGTERM.
# Ends 3 when the file changed, else with the program's status.
if [ "${1:-}" = --inside ]; then
    work=$2
    owner=$3
    shift 3
    disk=$XDG_CONFIG_HOME
    mount -t tmpfs -o size=64k,mode=0755 tarvoline-test "$disk"
    mkdir "$disk/Tarvoline"
    ini=$disk/Tarvoline/Tarvoline.ini
    # 40 KiB exactly, whole pages of the tmpfs, ending with the user's own section; the save
    # adds the program's keys, which need another page.
    {
        printf '[option]\r\ndate_format=2\r\n'
        head -c 40904 /dev/zero | tr '\0' ';'
        printf '\r\n[tail]\r\nmine=the user s own\r\n'
    } >"$work/old.ini"
    cp "$work/old.ini" "$ini"
    chown "$owner" "$ini" "$disk/Tarvoline"
    chmod 555 "$disk/Tarvoline"
    # Everything else on the disk taken.
    head -c 1M /dev/zero >"$disk/filler" 2>/dev/null || true

    "$@" "$work/bin/tarvoline" >"$work/out" 2>&1 &
    pid=$!
    # SIGTERM once the program catches it, as its caught-signal mask in /proc says.
    for _ in $(seq 300); do
        caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
        if [ -n "$caught" ] && (((0x$caught >> ($(kill -l TERM) - 1)) & 1)); then
            break
        fi
        sleep 0.1
    done
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    if ! cmp -s "$work/old.ini" "$ini"; then
        tail -c 120 "$ini" >"$work/out"
        exit 3
    fi
    exit "$status"
fi

# shellcheck source=tests/system/own-copy.sh
source "$(dirname "$0")/own-copy.sh"

# The copy sits in a folder the user may not write, so its settings live in XDG_CONFIG_HOME.
chmod 755 "$work"
mkdir "$work/bin"
mv "$work/tarvoline" "$work/$(basename "$window_part")" "$work/bin/"
if [ "$(id -u)" -eq 0 ]; then
    enter=(unshare --mount --propagation private)
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    owner=65534:65534
    chown -R 65534:65534 "$HOME" "$XDG_RUNTIME_DIR"
else
    enter=(unshare --user --map-root-user --mount --propagation private)
    as_user=(setpriv --inh-caps=-all --bounding-set=-all)
    owner=0:0
fi

status=0
"${enter[@]}" "$0" --inside "$work" "$owner" "${as_user[@]}" || status=$?
if [ "$status" -eq 3 ]; then
    echo "the save on a full disk changed the settings file; its end is now:"
    cat "$work/out"
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "the program ended with status $status: $(cat "$work/out")"
    exit 1
fi
echo "on a full disk the in-place save was not made and the file kept every byte"
