#!/bin/bash
# The style check itself, in a small repository of its own: it passes clean files and fails on a
# C++ file that clang-format would change and on a script that shellcheck warns about, naming
# the file either way.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

repo=$work/repo
mkdir -p "$repo/scripts" "$repo/src"
cp "$source/.clang-format" "$repo/"
cp "$source/scripts/check-style.sh" "$source/scripts/install-deps.sh" "$repo/scripts/"
printf 'int Answer() {\n    return 42;\n}\n' >"$repo/src/Answer.cpp"
cat >"$repo/src/tool" <<'SCRIPT'
#!/bin/sh
echo "$1"
SCRIPT
git -C "$repo" init -q
git -C "$repo" add -A

failed=0
# check NAME EXPECTED-STATUS [TEXT THE REPORT MUST HOLD]
check() {
    local status=0
    git -C "$repo" add -A
    "$repo/scripts/check-style.sh" >"$work/report" 2>&1 || status=$?
    if [ "$2" = fails ] && [ "$status" -eq 0 ]; then
        echo "$1: passed"
        failed=1
    elif [ "$2" = passes ] && [ "$status" -ne 0 ]; then
        echo "$1: failed: $(cat "$work/report")"
        failed=1
    elif [ -n "${3:-}" ] && ! grep -qF -- "$3" "$work/report"; then
        echo "$1: the report does not name $3: $(cat "$work/report")"
        failed=1
    fi
}

check "clean files" passes
printf 'int Answer(){return 42;}\n' >"$repo/src/Answer.cpp"
check "a misformatted C++ file" fails src/Answer.cpp
printf 'int Answer() {\n    return 42;\n}\n' >"$repo/src/Answer.cpp"
# An unquoted expansion; the script is known by its first line, not by a name ending.
cat >"$repo/src/tool" <<'SCRIPT'
#!/bin/sh
echo $1
SCRIPT
check "a script with a shellcheck warning" fails src/tool
exit "$failed"
