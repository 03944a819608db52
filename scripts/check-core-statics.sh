#!/bin/sh
# Fails when the core keeps state in a static or global variable that is not const.
#
#   scripts/check-core-statics.sh [TREE]
#
# On Linux a window process holds the core twice, the program's copy and the window part's
# (docs/architecture.md, "The window part"), and each copy would have its own such variable: a
# value one copy sets, the other never sees. So the core's folders hold only const and constexpr
# variables with static storage, but for one whose line says, after "// one per copy:", why each
# copy may keep its own (it is set and read by the same copy). The check reads
# declarations the way this tree is formatted: a namespace-scope variable starts its line, and a
# static or thread_local one inside a class or a function starts its line after the indentation.
set -eu
tree=${1:-$(dirname "$0")/..}
cd "$tree"

files=$(find base services engine settings ui cli os -name '*.h' -o -name '*.cpp' | sort)
# shellcheck disable=SC2086
awk '
function head_of(line,    code, before) {
    code = line
    sub(/\/\/.*$/, "", code)
    if (code !~ /[={;]/) return ""
    before = code
    sub(/[={;].*$/, "", before)
    gsub(/^[ \t]+|[ \t]+$/, "", before)
    if (before ~ /[()]/ || before !~ /[A-Za-z0-9_\]]$/) return ""
    return before
}
# constexpr, or const after the last * or &: a pointer to const data is itself a variable.
function is_const(head,    after) {
    if (head ~ /(^|[^A-Za-z0-9_])constexpr([^A-Za-z0-9_]|$)/) return 1
    after = head
    sub(/^.*[*&]/, "", after)
    return after ~ /(^|[^A-Za-z0-9_])const([^A-Za-z0-9_]|$)/
}
FNR == 1 { in_raw = 0 }
# Text inside a raw string literal is no code.
in_raw {
    if (index($0, ")\"")) in_raw = 0
    next
}
{
    if (match($0, /R"[^(]*\(/) && !index(substr($0, RSTART), ")\"")) in_raw = 1
    head = ""
    if ($0 ~ /^[ \t]+(inline[ \t]+)?(static|thread_local)[ \t]/) {
        head = head_of($0)
    } else if ($0 ~ /^[A-Za-z_]/ && $0 !~ /^(namespace|class|struct|union|enum|using|typedef|template|return|friend|extern|public|private|protected|case|default|else|if|for|while|do|switch|goto|break|continue|throw|delete)([^A-Za-z0-9_]|$)/) {
        head = head_of($0)
        # A name alone ("Foo;", "label:") declares nothing.
        if (head !~ /[ \t*&]/) head = ""
    }
    if (head != "" && !is_const(head) && $0 !~ /\/\/ one per copy: [^ ]/) {
        line = $0
        gsub(/^[ \t]+/, "", line)
        printf "%s:%d: %s\n", FILENAME, FNR, line
        faults++
    }
}
END {
    if (faults) {
        printf "%d variable(s) with static storage that are not const in the core\n", faults
        exit 1
    }
}' $files app/CommandLineMain.cpp
echo "the core keeps no state in a static or global that is not const"
