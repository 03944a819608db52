# shellcheck shell=bash
# Sourced first by every script that runs Wine: runs the script again with the address layout
# fixed (no randomization), for it and everything it starts. Debian's Wine has no preloader to
# keep the address of Windows' shared user data (0x7ffe0000) free, and the heap of its loader,
# at 0x7d000000, starts at a random place up to 32 MiB further up; about one start in 3,000
# then ends at once with "failed to map the shared user data". With the layout fixed, none did
# in 9,000.
if [ -z "${TARVOLINE_FIXED_LAYOUT:-}" ]; then
    export TARVOLINE_FIXED_LAYOUT=1
    exec setarch "$(uname -m)" --addr-no-randomize "$0" "$@"
fi
