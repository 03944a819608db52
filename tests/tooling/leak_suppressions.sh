#!/bin/bash
# The suppressions of the sanitizer runs, with the options make test passes: what fontconfig
# keeps of its configuration is not reported, and a block that our own code loses still is.
# Usage: leak_suppressions.sh PROBE SUPPRESSIONS
set -euo pipefail
probe=$1
export LSAN_OPTIONS="suppressions=$2:print_suppressions=0"
export ASAN_OPTIONS=fast_unwind_on_malloc=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
status=0
"$probe" fontconfig 2>"$work/fontconfig" || status=$?
if [ "$status" -ne 0 ] || [ -s "$work/fontconfig" ]; then
    echo "fontconfig's kept configuration was reported (status $status):"
    cat "$work/fontconfig"
    failed=1
fi
status=0
"$probe" ours 2>"$work/ours" || status=$?
if [ "$status" -eq 0 ] || ! grep -q "LeakSanitizer: detected memory leaks" "$work/ours" ||
    ! grep -q "LoseABlockOfOurOwn" "$work/ours"; then
    echo "a block of our own was lost unreported (status $status):"
    cat "$work/ours"
    failed=1
fi
exit "$failed"
