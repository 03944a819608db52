#!/bin/bash
# The core-statics check on a copy of the tree: the copy as it is passes, each variable with
# static storage that is not const, planted into it, is reported with its file and line, and
# the const ones and static functions beside them are not.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for folder in base services engine settings ui cli os app scripts; do
    cp -r "$source/$folder" "$work/"
done
check="$work/scripts/check-core-statics.sh"

"$check" "$work" >"$work/report" 2>&1 || {
    echo "the unchanged tree fails:"
    cat "$work/report"
    exit 1
}

failed=0
# plant FILE LINE-TO-REPORT TEXT-TO-APPEND
plant() {
    local file=$1 expected=$2
    cp "$work/$file" "$work/original"
    printf '%s\n' "$3" >>"$work/$file"
    if "$check" "$work" >"$work/report" 2>&1; then
        echo "$file: the planted variable passed: $expected"
        failed=1
    elif ! grep -qF "$file:" "$work/report" || ! grep -qF "$expected" "$work/report"; then
        echo "$file: the report does not name '$expected':"
        cat "$work/report"
        failed=1
    fi
    cp "$work/original" "$work/$file"
}
plant engine/makeDir.cpp "int plantedCount = 0;" "int plantedCount = 0;"
plant settings/editIni.cpp "const char* plantedName = nullptr;" "const char* plantedName = nullptr;"
plant os/linux/SystemClock.cpp "static int calls = 0;" \
    "$(printf 'int Planted() {\n    static int calls = 0;\n    return ++calls;\n}')"
plant ui/form/Control.h "static std::string plantedCache;" \
    "$(printf 'struct Planted {\n    static std::string plantedCache;\n};')"
plant cli/CommandLine.cpp "thread_local int plantedDepth;" "thread_local int plantedDepth;"
plant app/CommandLineMain.cpp "std::vector<int> plantedList{1, 2};" \
    "std::vector<int> plantedList{1, 2};"

# A variable that says why each copy keeps its own passes; one with the words and no reason does
# not.
plant engine/Numbers.cpp "static int unexplained = 0;  // one per copy:" \
    "$(printf 'int Counted() {\n    static int unexplained = 0;  // one per copy:\n    return ++unexplained;\n}')"

# What is allowed stays allowed.
printf '%s\n' 'const char* const kPlantedName = "x";' 'constexpr int kPlantedCount = 3;' \
    'int PlantedFunction(int value);' 'struct PlantedType {' '    static int Make(int x);' \
    '    static constexpr int kLimit = 4;' '    static const std::string kText;' '};' \
    'int Planted() {' '    static const int kOnce = PlantedFunction(1);' '    return kOnce;' '}' \
    'int PlantedCounter() {' '    static int calls = 0;  // one per copy: the planted one' \
    '    return ++calls;' '}' \
    >>"$work/engine/getPath.cpp"
if ! "$check" "$work" >"$work/report" 2>&1; then
    echo "const variables and static functions were reported:"
    cat "$work/report"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "the core-statics check catches every variable tried"
exit "$failed"
