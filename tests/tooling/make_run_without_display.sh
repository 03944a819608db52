#!/bin/bash
# make run in a fresh copy of the repository, with no graphical session, with an X display that
# no server answers on and with a Wayland display that no compositor listens on: each time it
# prints its one line (besides make's own note that the target failed) and fails before it
# installs or builds anything. apt-get, dpkg-query, sudo and cmake are stand-ins that only write
# down that they were called.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The repository's files as they are now, changes not yet committed included; outside a
# checkout, every file but the build folders.
mkdir "$work/clone"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            [ ! -e "$source/$file" ] || (cd "$source" && cp --parents -t "$work/clone" "$file")
        done
else
    tar -C "$source" --exclude='./build*' -cf - . | tar -C "$work/clone" -xf -
fi

mkdir "$work/stand-ins"
for tool in apt-get dpkg-query sudo cmake; do
    printf '#!/bin/sh\necho %s >>"%s/called"\n' "$tool" "$work" >"$work/stand-ins/$tool"
    chmod +x "$work/stand-ins/$tool"
done

failed=0
fail() {
    echo "make run $1"
    failed=1
}

no_server=$((40000 + $$ % 20000))
while [ -e "/tmp/.X11-unix/X$no_server" ]; do
    no_server=$((no_server + 1))
done
check() {
    local case=$1 said=$2
    shift 2
    local status=0
    rm -f "$work/called"
    (cd "$work/clone" && env -u DISPLAY -u WAYLAND_DISPLAY -u MAKEFLAGS -u MAKELEVEL "$@" \
        PATH="$work/stand-ins:$PATH" make run >"$work/out" 2>"$work/err") || status=$?
    grep -v '^make: \*\*\* ' "$work/err" >"$work/said" || true
    [ "$status" -ne 0 ] || fail "$case: exited with 0"
    [ ! -s "$work/out" ] || fail "$case: printed on standard output: $(cat "$work/out")"
    [ "$(wc -l <"$work/said")" -eq 1 ] || fail "$case: did not print exactly one line: $(cat "$work/err")"
    [ "$(cat "$work/said")" = "Tarvoline needs a graphical session: $said" ] ||
        fail "$case: said: $(cat "$work/err")"
    [ ! -e "$work/called" ] || fail "$case: ran $(paste -sd ' ' "$work/called")"
    [ ! -e "$work/clone/build" ] || fail "$case: made the build folder"
}
check "without a display" "neither DISPLAY nor WAYLAND_DISPLAY is set."
check "with an X display no server answers on" \
    "the display \":$no_server\" cannot be reached." DISPLAY=":$no_server"
check "with a Wayland display no compositor listens on" \
    "the display \"$work/no-compositor\" cannot be reached." WAYLAND_DISPLAY="$work/no-compositor"
exit "$failed"
