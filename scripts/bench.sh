#!/bin/bash
# Builds in Release (build-bench/) and measures the program against bare references, the two
# alternating run by run: start-up on the offscreen platform and under Xvfb (time and peak
# memory, against a plain Qt window with the same widgets), a numbered run of 999 folders
# (against one mkdir per folder, with the file-system calls counted by strace), and the core's
# Google Benchmark timings, the settings among them. Prints one table; exits with 1 when a goal
# is missed. BENCH_RUNS and BENCH_WARMUP set the number of measured and warm-up pairs.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh bench
build="build-bench"
runs=${BENCH_RUNS:-101}
warmup=${BENCH_WARMUP:-3}

echo "Building in Release ($build/) ..."
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVOLINE_BENCH=ON -DTARVOLINE_TESTS=OFF \
    -DTARVOLINE_SANITIZE=OFF >/dev/null
if ! cmake --build "$build" -j "$(nproc)" >"$build/build.log" 2>&1; then
    cat "$build/build.log" >&2
    exit 2
fi
bin=$PWD/$build/bench

# A private world for the runs: a runtime folder, a home, and a place for the folders made.
scratch=$PWD/$build/bench-run
rm -rf "$scratch"
mkdir -p "$scratch/runtime" "$scratch/home" "$scratch/folders"
chmod 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime HOME=$scratch/home
unset XDG_CONFIG_HOME

missed=0
rows=()
calc() { awk "BEGIN { print $1 }"; }

# Runs one paired figure; any command before "--" starts paired_run (xvfb-run, for instance).
paired() {
    local launch=()
    while [ "$1" != "--" ]; do launch+=("$1"); shift; done
    shift
    local out status=0
    out=$("${launch[@]}" "$bin/paired_run" --details --runs "$runs" --warmup "$warmup" "$@" \
        2>>"$scratch/details.txt") || status=$?
    if [ "$status" -eq 2 ]; then
        cat "$scratch/details.txt" >&2
        exit 2
    fi
    [ "$status" -ne 0 ] && missed=1
    while IFS= read -r line; do rows+=("$line"); done <<<"$out"
}

# The program reads a full settings file at start, beside itself, and writes it back as it ends.
cp bench/full-settings.ini "$bin/Tarvoline.ini"

echo "Start-up, offscreen ..."
paired env QT_QPA_PLATFORM=offscreen -- --figure "start-up, offscreen" --time-goal 1.10 \
    --rss-goal 1.10 -- "$bin/tarvoline_first_paint" -- "$bin/bare_window"

echo "Start-up, Xvfb ..."
paired env QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" -- \
    --figure "start-up, Xvfb" --time-goal 1.10 --rss-goal 1.10 \
    -- "$bin/tarvoline_first_paint" -- "$bin/bare_window"

echo "999 folders ..."
paired -- --figure "999 folders" --time-goal 1.20 --fresh-folder "$scratch/folders" \
    -- "$bin/create_run" "{folder}" -- "$bin/raw_mkdir" "{folder}"

echo "Counting file-system calls ..."
# Every call that names an entry inside the base folder; for the program also the mkdir calls
# among them and the folders there afterwards.
trace_run() {
    local program=$1 name=$2
    mkdir -p "$scratch/folders/$name"
    strace -f -qq -e trace=%file -o "$scratch/$name.strace" "$program" "$scratch/folders/$name"
    grep -c "\"$scratch/folders/$name/[^\"]" "$scratch/$name.strace" || true
}
ours_calls=$(trace_run "$bin/create_run" ours)
raw_calls=$(trace_run "$bin/raw_mkdir" raw)
ours_mkdirs=$(grep -cE "mkdir(at)?\(.*\"$scratch/folders/ours/" "$scratch/ours.strace" || true)
made=$(find "$scratch/folders/ours" -mindepth 1 -maxdepth 1 -type d | wc -l)
calls_met=MISS
if [ "$made" -eq 999 ] && [ "$ours_calls" -eq 999 ] && [ "$ours_mkdirs" -eq 999 ]; then
    calls_met=met
else
    missed=1
fi
rows+=("$(printf '| %-34s | %9.2f    | %9.2f    | %5.3f | = 1     | %-4s |' \
    "file-system calls per folder" "$(calc "$ours_calls / ($made > 0 ? $made : 1)")" \
    "$(calc "$raw_calls / 999")" "$(calc "$ours_calls / $raw_calls")" "$calls_met")")
mkdir -p "$scratch/folders/summary"
strace -f -c -o "$scratch/summary.strace" "$bin/create_run" "$scratch/folders/summary"

echo "Core benchmarks ..."
"$bin/core_benchmarks" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$scratch/core.csv" --benchmark_out_format=csv >"$scratch/core.txt" 2>&1
# A median in milliseconds, whatever unit the benchmark reports in: column 3 is its wall time,
# column 4 its processor time (the process's own and the kernel's work for it).
median_ms() {
    awk -F, -v name="\"$1_median\"" -v column="$2" '$1 == name {
        scale = $5 == "ns" ? 1e-6 : $5 == "us" ? 1e-3 : $5 == "ms" ? 1 : 1000
        print $column * scale }' "$scratch/core.csv"
}
# A row from two medians: figure, ours, reference, goal for the ratio or for ours ("" for none).
ms_row() {
    local label=$1 ours=$2 theirs=$3 ratio_goal=$4 ours_goal=$5 met=- goal=-
    if [ -n "$ratio_goal" ]; then
        goal="<= $ratio_goal"
        met=$([ "$(calc "$ours / $theirs <= $ratio_goal")" -eq 1 ] && echo met || echo MISS)
    elif [ -n "$ours_goal" ]; then
        goal="< $ours_goal ms"
        met=$([ "$(calc "$ours < $ours_goal")" -eq 1 ] && echo met || echo MISS)
    fi
    [ "$met" = MISS ] && missed=1
    rows+=("$(printf '| %-34s | %9.3f ms | %9.3f ms | %5.3f | %-7s | %-4s |' \
        "$label" "$ours" "$theirs" "$(calc "$ours / $theirs")" "$goal" "$met")")
}
startup_ms=$(printf '%s\n' "${rows[0]}" | awk -F'|' '{ print $3 + 0 }')
ms_row "settings load+save, processor" "$(median_ms LoadAndSaveSettingsFile 4)" \
    "$(median_ms BareFileReplace 4)" "" 1
ms_row "settings load+save, wall, disk" "$(median_ms LoadAndSaveSettingsFile 3)" \
    "$(median_ms BareFileReplace 3)" "" ""
ms_row "settings read at start/start-up" "$(median_ms LoadSettingsFile 3)" "$startup_ms" 0.01 ""

echo
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)," \
    "Linux $(uname -r), Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?');" \
    "$runs pairs after $warmup warm-up pairs"
echo
printf '| %-34s | %12s | %12s | %5s | %-7s | %-4s |\n' figure Tarvoline reference ratio goal met
printf '|%s|%s|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..36})" "$(printf -- '-%.0s' {1..14})" \
    "$(printf -- '-%.0s' {1..14})" "-------" "---------" "------"
printf '%s\n' "${rows[@]}"
echo
echo "Ratios of the paired figures are medians of the pairwise ratios, not ratios of the medians."
echo "Spread of the paired figures (quartiles of the ratios; the fastest runs of each):"
sed 's/^/  /' "$scratch/details.txt"
echo "The settings rows compare Google Benchmark medians with a bare read and flushed replace of"
echo "the same file; the last row is the start's read of the settings against the start-up time."
echo "Core benchmarks, medians of 5 repetitions:"
grep -E '_median' "$scratch/core.txt" | sed -E 's/_median//; s/^/  /'
echo "System calls of one numbered run of 999 (strace -f -c), the most frequent:"
awk '$1 ~ /^[0-9.]+$/ && NF >= 5 && $NF != "total" { print "  " $NF ": " $4 }' "$scratch/summary.strace" |
    sort -t: -k2 -rn | head -4
[ "$missed" -eq 0 ]
