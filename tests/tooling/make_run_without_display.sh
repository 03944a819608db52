#!/bin/bash
# make run in a fresh copy of the repository, with no graphical session: it prints its one line
# (besides make's own note that the target failed) and fails before it installs or builds
# anything. apt-get, dpkg-query, sudo and cmake are
# stand-ins that only write down that they were called.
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

status=0
(cd "$work/clone" && env -u DISPLAY -u WAYLAND_DISPLAY -u MAKEFLAGS -u MAKELEVEL \
    PATH="$work/stand-ins:$PATH" make run >"$work/out" 2>"$work/err") || status=$?
grep -v '^make: \*\*\* ' "$work/err" >"$work/said" || true

failed=0
fail() {
    echo "make run without a display: $1"
    failed=1
}
[ "$status" -ne 0 ] || fail "exited with 0"
[ ! -s "$work/out" ] || fail "printed on standard output: $(cat "$work/out")"
[ "$(wc -l <"$work/said")" -eq 1 ] || fail "did not print exactly one line: $(cat "$work/err")"
grep -q "^Tarvoline needs a graphical session" "$work/said" || fail "said: $(cat "$work/err")"
[ ! -e "$work/called" ] || fail "ran $(paste -sd ' ' "$work/called")"
[ ! -e "$work/clone/build" ] || fail "made the build folder"
exit "$failed"
