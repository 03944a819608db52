# shellcheck shell=bash
# Sourced by the test scripts: adds the counts of one CTest log to $passed and $failed. A log
# without CTest's summary line counts as one failure, so a run that broke is never a pass.
add_ctest_counts() {
    local name=$1 log=$2 summary bad total
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" || true)
    if [ -z "$summary" ]; then
        echo "$name: CTest gave no summary" >&2
        failed=$((failed + 1))
        return
    fi
    bad=$(echo "$summary" | sed -E 's/.* ([0-9]+) tests? failed.*/\1/')
    total=$(echo "$summary" | sed -E 's/.*out of ([0-9]+).*/\1/')
    passed=$((passed + total - bad))
    failed=$((failed + bad))
}
