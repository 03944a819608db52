#!/bin/bash
# Run by ci-fresh-debian.sh in new network, mount and PID namespaces: waits for its network,
# mounts in the fresh system the file
# systems a running Debian has (/tmp and /run as tmpfs), and apt's cache of the runs, then runs
# the new user's steps in it as a chroot. Status 75: the system could not be made.
# Usage: ci-fresh-debian-mounts.sh CACHE ROOT NAME=VALUE...
set -euo pipefail
cache=$1 run=$2
shift 2
# The namespace takes every mount with it; unmounting first also ends them in this order.
trap 'umount -R "$run/var/cache/apt/archives" "$run/var/lib/apt/lists" "$run/dev" "$run/sys" \
    "$run/proc" "$run/tmp" "$run/run" "$run" 2>/dev/null || true' EXIT
# Its network: loopback, and the link that slirp4netns sets up from outside.
ip link set lo up || exit 75
for _ in $(seq 100); do
    ip -o -4 addr show dev tap0 2>/dev/null | grep -q . && break
    sleep 0.1
done
ip -o -4 addr show dev tap0 2>/dev/null | grep -q . || exit 75
# A mount that fails means the system cannot be made here: status 75, as for the packages.
fs() {
    mount "$@" || exit 75
}
# Its root is a mount point, as a real system's is: tests that make their own mount namespace
# make "/" private first, which only a mount point can be.
fs --bind "$run" "$run"
fs -t proc proc "$run/proc"
fs -t sysfs -o ro sysfs "$run/sys"
fs --bind /dev "$run/dev"
fs -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$run/dev/pts"
fs -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$run/dev/shm"
fs -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$run/tmp"
fs -t tmpfs -o mode=0755,nosuid,nodev tmpfs "$run/run"
mkdir -m 1777 "$run/run/lock"
fs --bind "$cache/archives" "$run/var/cache/apt/archives"
fs --bind "$cache/lists" "$run/var/lib/apt/lists"
chroot "$run" /usr/bin/env -i "$@" /bin/bash /root/tarvoline/scripts/ci-new-user.sh
