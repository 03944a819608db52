#!/bin/bash
# CI: runs make test and make test-windows as a new user does, on a fresh minimal Debian 12 made
# by debootstrap (--variant=minbase) that has only what the README asks for: g++, CMake, make,
# GoogleTest and git. Everything else must come from the project's own install step, so a
# package it forgets fails here even where the CI machine has it.
# The system is a chroot of a fresh clone of this repository's HEAD, in its own network, mount
# and PID namespaces: its mounts and every process left in it end with it, whatever stops the
# run, and its displays, buses and ports never meet those of the machine (a /tmp of its own
# alone would let its X servers take the numbers of the machine's). /tmp and /run are tmpfs, as
# on many systems. The packages apt downloads and a pristine base system
# stay in $TARVOLINE_CI_CACHE (default /var/cache/tarvoline-ci) for the next run; a run that was
# killed halfway leaves nothing that the next one trusts.
# Exit status: that of the tests; 75, after one line that says why, when no such system could be
# made here (not root, no namespaces, no network).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
cache=${TARVOLINE_CI_CACHE:-/var/cache/tarvoline-ci}
mirror=http://deb.debian.org/debian
security=http://deb.debian.org/debian-security
started=$(date +%s)

unavailable() {
    echo "ci: no fresh Debian 12 could be made here ($1); the tests run on this machine as it is"
    exit 75
}

[ "$(id -u)" -eq 0 ] || unavailable "not root"
# slirp4netns gives the system a network of its own that still reaches the mirror.
scripts/install-deps.sh ci >/dev/null 2>&1 ||
    unavailable "debootstrap and slirp4netns cannot be installed"
for tool in debootstrap slirp4netns unshare chroot flock git ip; do
    command -v "$tool" >/dev/null || unavailable "no $tool"
done
unshare --net --mount --pid --fork --propagation private true 2>/dev/null ||
    unavailable "no network, mount and PID namespaces"
mkdir -p "$cache/archives/partial" "$cache/lists/partial" "$cache/debootstrap" ||
    unavailable "$cache cannot be written"

# One run at a time uses the cache; a run that died let go of the lock with its life.
exec 9>"$cache/lock"
flock 9

# What killed runs left: their namespaces are gone, so nothing is mounted there any more; a tree
# that still shows a mount in this namespace is left alone.
for old in "$cache"/run.* "$cache"/base.new; do
    [ -e "$old" ] || continue
    if grep -qF " $old/" /proc/self/mountinfo; then
        echo "ci: $old is still mounted here and is left alone" >&2
        continue
    fi
    rm -rf --one-file-system "$old"
done

# The pristine base system, made once: debootstrap into a folder of its own, then a tarball that
# is renamed into place only when it is whole.
base="$cache/bookworm-minbase.tar"
if [ ! -s "$base" ]; then
    echo "ci: making a minimal Debian 12 with debootstrap"
    if ! debootstrap --variant=minbase --cache-dir="$cache/debootstrap" bookworm \
        "$cache/base.new" "$mirror" >"$cache/debootstrap.log" 2>&1; then
        rm -rf --one-file-system "$cache/base.new"
        unavailable "debootstrap failed, no network? $cache/debootstrap.log says why"
    fi
    rm -f "$cache/base.new/etc/resolv.conf" "$cache/base.new/etc/hostname"
    tar -C "$cache/base.new" -cf "$base.part" .
    mv "$base.part" "$base"
    rm -rf --one-file-system "$cache/base.new"
fi

run=$(mktemp -d "$cache/run.XXXXXX")
trap 'grep -qF " $run/" /proc/self/mountinfo || rm -rf --one-file-system "$run"' EXIT
if ! tar -C "$run" -xf "$base"; then
    rm -f "$base"
    unavailable "the cached base system was damaged and is removed; the next run makes it anew"
fi

# What every installed Debian 12 has and a fresh debootstrap lacks: the release's update and
# security suites, a name resolver, a host name and hosts file, a machine id. Services are not
# started: a chroot has no init to own them.
cat >"$run/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
echo "nameserver 10.0.2.3" >"$run/etc/resolv.conf"
# The host name is the machine's own, which the chroot shares.
host=$(uname -n)
echo "$host" >"$run/etc/hostname"
printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n::1\tlocalhost ip6-localhost ip6-loopback\n' "$host" \
    >"$run/etc/hosts"
od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$run/etc/machine-id"
echo >>"$run/etc/machine-id"
printf '#!/bin/sh\nexit 101\n' >"$run/usr/sbin/policy-rc.d"
chmod 755 "$run/usr/sbin/policy-rc.d"

# A fresh clone of what is committed, as a new user has it.
git clone --quiet --no-hardlinks "$repo" "$run/root/tarvoline"

environment=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    TERM="${TERM:-dumb}" LANG="${LANG:-C.UTF-8}" STARTED="$started")
[ -z "${JOBS:-}" ] || environment+=(JOBS="$JOBS")
unshare --net --mount --pid --fork --kill-child --propagation private \
    scripts/ci-fresh-debian-mounts.sh "$cache" "$run" "${environment[@]}" &
system=$!
# User-mode networking into the new namespace, once unshare is in it (never into the machine's
# own): the system's name server is 10.0.2.3.
machine=$(readlink /proc/self/ns/net)
for _ in $(seq 100); do
    namespace=$(readlink "/proc/$system/ns/net" 2>/dev/null) || break
    [ "$namespace" = "$machine" ] || break
    sleep 0.05
done
if [ "${namespace:-$machine}" = "$machine" ]; then
    kill "$system" 2>/dev/null || true
    unavailable "no network namespace of its own"
fi
slirp4netns --configure --mtu=65520 --disable-host-loopback "$system" tap0 \
    >"$cache/slirp4netns.log" 2>&1 &
network=$!
trap 'kill "$network" 2>/dev/null || true
      grep -qF " $run/" /proc/self/mountinfo || rm -rf --one-file-system "$run"' EXIT
status=0
wait "$system" || status=$?
if [ "$status" -eq 75 ]; then
    cp "$run/var/log/ci-setup.log" "$cache/setup.log" 2>/dev/null || true
    unavailable "its network, file systems or first packages could not be set up, $cache/setup.log says why"
fi
exit "$status"
