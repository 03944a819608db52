#!/bin/bash
# Fails on a tracked C++ file that clang-format (the root .clang-format) would change, and on a
# tracked shell script that shellcheck warns about. A script is a file ending in .sh or .bash,
# or one whose first line starts a shell.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang-format shellcheck git

status=0
mapfile -d '' sources < <(git ls-files -z -- '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
    echo "clang-format would change the files above: run clang-format -i on them" >&2
    status=1
fi

scripts=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    case $file in
        *.sh | *.bash) scripts+=("$file") ;;
        *) if head -n 1 "$file" | grep -qE '^#!.*\b(ba|da)?sh\b'; then scripts+=("$file"); fi ;;
    esac
done < <(git ls-files -z)
if ! shellcheck -x "${scripts[@]}"; then
    status=1
fi
[ "$status" -eq 0 ] && echo "clang-format and shellcheck: ${#sources[@]} C++ files and" \
    "${#scripts[@]} scripts are clean"
exit "$status"
