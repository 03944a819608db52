#!/bin/bash
# Builds in Release (build-bench/), installs that build into a private prefix, and measures the
# program as a user runs it against bare references, the two alternating run by run: the
# window's start-up on the offscreen platform and under Xvfb (against a plain Qt window with the
# same widgets), the native Windows program's start-up under Wine to its first paint and to the
# map of its window (against a bare Win32 window with the same controls) and its size,
# `tarvoline create` of one folder and of 999 numbered ones (against C programs that make the
# same folders and print their paths), the system calls of a numbered run into a pipe, the
# folder picker on a folder of 100,000 subfolders, the drive list on mount tables of 30,000
# written to a file and on the kernel's own with 30,000 mounts more (as root), what saved
# settings cost the start, and the core's Google Benchmark timings, the settings among them.
# Prints one table; exits with 1 when a goal is missed and 2 when a run fails. BENCH_RUNS and
# BENCH_WARMUP set the number of measured and warm-up pairs; BENCH_ONLY=wine or linux runs only
# the Wine start-up rows or all the others.
#
# A new figure is a program in bench/ that prints its own table rows (the columns below) on
# standard output, its spread on standard error, and ends with 0, 1 for a missed goal or 2 for a
# failure; `measured PROGRAM ARGS...` adds its rows, `paired` a figure of two whole programs.
set -euo pipefail
# shellcheck source=scripts/fixed-address-layout.sh
source "$(dirname "$0")/fixed-address-layout.sh"
cd "$(dirname "$0")/.."

scripts/install-deps.sh bench
build="build-bench"
runs=${BENCH_RUNS:-101}
warmup=${BENCH_WARMUP:-3}
# Single starts under Wine scatter the most (a quarter of the pairs lie 7 % or more from their
# median): the Wine start-up takes twice the pairs for a median as steady as the others.
wine_runs=$((runs * 2))
# Each picker run lists 100,000 folders and builds their lines: fewer runs measure it as well.
picker_runs=$((runs < 21 ? runs : 21))

echo "Building in Release ($build/) ..."
mkdir -p "$build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVOLINE_BENCH=ON -DTARVOLINE_TESTS=OFF \
    -DTARVOLINE_SANITIZE=OFF >/dev/null
if ! cmake --build "$build" -j "${JOBS:-$(nproc)}" >"$build/build.log" 2>&1; then
    cat "$build/build.log" >&2
    exit 2
fi
bin=$PWD/$build/bench

# A private world for the runs: a runtime folder, a home with the user's settings, the program
# installed as a user installs it, and a place for the folders made.
scratch=$PWD/$build/bench-run
rm -rf "$scratch"
mkdir -p "$scratch/runtime" "$scratch/home/.config/Tarvoline" "$scratch/folders"
chmod 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime HOME=$scratch/home
unset XDG_CONFIG_HOME
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
tarvoline=$scratch/prefix/bin/tarvoline
cp bench/full-settings.ini "$scratch/home/.config/Tarvoline/Tarvoline.ini"

missed=0
rows=()
# BENCH_ONLY=wine measures only the Wine start-up rows, BENCH_ONLY=linux all the others.
runs_rows() { [ -z "${BENCH_ONLY:-}" ] || [ "$BENCH_ONLY" = "$1" ]; }
calc() { awk "BEGIN { print $1 }"; }
: >"$scratch/details.txt"

# Adds the rows a measuring program prints; its status 1 is a missed goal, any other a failure.
measured() {
    local out status=0
    out=$("$@" 2>>"$scratch/details.txt") || status=$?
    if [ "$status" -ne 0 ] && [ "$status" -ne 1 ]; then
        cat "$scratch/details.txt" >&2
        exit 2
    fi
    [ "$status" -eq 1 ] && missed=1
    while IFS= read -r line; do rows+=("$line"); done <<<"$out"
}

# Runs one paired figure; any command before "--" starts paired_run (xvfb-run, for instance).
paired() {
    local launch=()
    while [ "$1" != "--" ]; do launch+=("$1"); shift; done
    shift
    measured "${launch[@]}" "$bin/paired_run" --details --runs "$runs" --warmup "$warmup" "$@"
}

# The start-up program reads a full settings file beside itself and writes it back as it ends.
cp bench/full-settings.ini "$bin/first-paint/Tarvoline.ini"

if runs_rows linux; then
    echo "Start-up, offscreen ..."
    paired env QT_QPA_PLATFORM=offscreen -- --figure "start-up, offscreen" --time-goal 1.10 \
        --rss-goal 1.10 -- "$bin/first-paint/tarvoline" -- "$bin/bare_window"

    echo "Start-up, Xvfb ..."
    paired env QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" -- \
        --figure "start-up, Xvfb" --time-goal 1.10 --rss-goal 1.10 \
        -- "$bin/first-paint/tarvoline" -- "$bin/bare_window"

    echo "Start-up with and without saved settings ..."
    # What saved settings cost a user at start: the offscreen start-up, with the save at its end,
    # with the full settings file beside the program, and with a 10 MiB one of 190,000 sections of
    # one 40-character value each, against the same program starting with no settings file. That
    # one is a copy marked as installed, so that it looks for its file in the user's folder: a fresh
    # empty one each run, which its save at the end goes to as well.
    no_settings=$scratch/no-settings
    big_settings=$scratch/big-settings
    mkdir -p "$no_settings/bin" "$no_settings/share/applications" "$big_settings" "$scratch/config"
    cp "$bin/first-paint/tarvoline" "$bin/first-paint/tarvoline-window.so" "$no_settings/bin/"
    cp "$bin/first-paint/tarvoline" "$bin/first-paint/tarvoline-window.so" "$big_settings/"
    entries=("$scratch"/prefix/share/applications/*.desktop)
    : >"$no_settings/share/applications/${entries[0]##*/}"
    {
        cat bench/full-settings.ini
        awk 'BEGIN { for (i = 0; i < 190000; i++)
            printf "[s%d]\r\nk=/home/user/Documents/projects/2027/works\r\n", i }'
    } >"$big_settings/Tarvoline.ini"
    paired env QT_QPA_PLATFORM=offscreen -- --figure "start-up, settings/none" --time-goal 1.10 \
        --rss-goal 1.10 --fresh-folder "$scratch/config" \
        -- env "XDG_CONFIG_HOME={folder}" "$bin/first-paint/tarvoline" \
        -- env "XDG_CONFIG_HOME={folder}" "$no_settings/bin/tarvoline"
    # Twice the file's size at most, in MiB.
    big_limit=$(calc "2 * $(stat -c %s "$big_settings/Tarvoline.ini") / 1048576" |
        xargs printf '%.1f')
    paired env QT_QPA_PLATFORM=offscreen -- --figure "start, 10 MiB settings" --runs 21 \
        --added-rss-limit "$big_limit" --fresh-folder "$scratch/config" \
        -- env "XDG_CONFIG_HOME={folder}" "$big_settings/tarvoline" \
        -- env "XDG_CONFIG_HOME={folder}" "$no_settings/bin/tarvoline"
    rm -rf "$no_settings" "$big_settings" "$scratch/config"
fi

if runs_rows wine; then
    echo "Start-up, Wine ..."
    # The native Windows program and a bare Win32 window with the same controls, cross-built in
    # Release, each quitting on its first paint, under the same Wine on the same Xvfb, with one
    # wineserver kept for all runs. The prefix is unmanaged (no window manager waits at the end)
    # and shows the window's fonts in the IPA fonts. Both run as on the Japanese Windows the
    # program is made for: in Japanese, with code page 932, which the settings file is written in,
    # so that the window shows its stored paths as the user sees them.
    windows_build=$PWD/build-bench-windows
    cmake -S . -B "$windows_build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DTARVOLINE_WITH_QT=OFF -DTARVOLINE_TESTS=OFF \
        -DTARVOLINE_BENCH=ON >/dev/null
    if ! cmake --build "$windows_build" -j "${JOBS:-$(nproc)}" --target tarvoline \
        tarvoline_first_paint bare_win32_window >"$windows_build/build.log" 2>&1; then
        cat "$windows_build/build.log" >&2
        exit 2
    fi
    first_paint=$windows_build/bench/windows/first-paint/tarvoline.exe
    iconv -f UTF-8 -t CP932 bench/full-settings.ini >"$(dirname "$first_paint")/Tarvoline.ini"
    locales=$windows_build/locale
    if [ ! -d "$locales/ja_JP.UTF-8" ]; then
        mkdir -p "$locales"
        localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8"
    fi
    japanese=(env LOCPATH="$locales" LC_ALL=ja_JP.UTF-8)
    export WINEPREFIX=$windows_build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wineboot --init >/dev/null 2>&1 || true
        wineserver -w
    fi
    LC_ALL=C.UTF-8 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    for font in "ＭＳ ゴシック=IPAGothic" "ＭＳ Ｐゴシック=IPAPGothic"; do
        LC_ALL=C.UTF-8 wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%=*}" \
            /d "${font#*=}" /f >/dev/null 2>&1
    done
    bare_win32=$windows_build/bench/windows/bare_win32_window.exe
    # A display of its own, and Wine's session (its services and desktop process, which stay as
    # long as the wineserver) started before the runs, outside the output the figure is read from.
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    # A run that fails leaves neither the display nor the prefix's persistent wineserver behind.
    trap 'kill "$xvfb_pid" 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT
    read -r -t 30 display <"$scratch/display"
    export DISPLAY=":$display"
    # The settings above left a wineserver that ends a few seconds after them; a second one for
    # the same prefix would refuse to start.
    wineserver -w
    wineserver -p
    "${japanese[@]}" wine "$bare_win32" </dev/null >/dev/null 2>&1
    paired "${japanese[@]}" -- --figure "start-up, Wine" --runs "$wine_runs" --time-goal 1.10 \
        --time-quartile-goal 1.20 -- wine "$first_paint" -- wine "$bare_win32"
    # The same two up to the moment each maps its window, ended there, so that neither the paint
    # nor the end counts.
    paired "${japanese[@]}" -- --figure "start-up, Wine, to map" --runs "$wine_runs" \
        --time-goal 1.10 \
        --time-quartile-goal 1.20 -- "$bin/until_mapped" wine "$first_paint" \
        -- "$bin/until_mapped" wine "$bare_win32"
    wineserver -k
    kill "$xvfb_pid"
    unset DISPLAY
    size_kb=$(($(stat -c %s "$windows_build/tarvoline.exe") / 1024))
    size_met=$([ "$size_kb" -le 3072 ] && echo met || echo MISS)
    [ "$size_met" = MISS ] && missed=1
    rows+=("$(printf '| %-34s | %9d KB  | %13s | %5s | %-11s | %-9s | %-4s |' \
        "tarvoline.exe size" "$size_kb" - - - "<= 3 MB" "$size_met")")
fi

if runs_rows linux; then
    # The names the saved settings give today, without and with a number, for the C references
    # (a name holds no "%", so it stands for itself as their strftime format).
    mkdir -p "$scratch/folders/names"
    name=$("$tarvoline" create --dry-run "$scratch/folders/names")
    name=${name##*/}
    numbered=$("$tarvoline" create --dry-run --numbers 1 "$scratch/folders/names")
    numbered=${numbered##*/}
    numbered=${numbered%001}

    echo "tarvoline create, one folder ..."
    paired -- --figure "create, one folder" --time-goal 1.25 --rss-limit 2 \
        --fresh-folder "$scratch/folders" \
        -- "$tarvoline" create "{folder}" -- "$bin/one_mkdir" "{folder}" "$name"

    echo "tarvoline create, 999 folders ..."
    paired -- --figure "create, 999 folders" --time-goal 1.10 --fresh-folder "$scratch/folders" \
        -- "$tarvoline" create --numbers 1-999 "{folder}" -- "$bin/mkdir_loop" "{folder}" "$numbered"

    echo "Counting system calls ..."
    # Every system call of a numbered run into a pipe, the program's start included, per folder.
    # The folder made is the command's last argument but one for the reference, the last for ours.
    # Each folder made costs its mkdir and the statx that records it for undo, and no more.
    calls_total() {
        local trace=$1
        shift
        strace -f -c -o "$trace" "$@" | cat >/dev/null
        awk '$NF == "total" { print $4 }' "$trace"
    }
    mkdir -p "$scratch/folders/ours" "$scratch/folders/reference"
    ours_calls=$(calls_total "$scratch/ours.strace" "$tarvoline" create --numbers 1-999 \
        "$scratch/folders/ours")
    reference_calls=$(calls_total "$scratch/reference.strace" "$bin/mkdir_loop" \
        "$scratch/folders/reference" "$numbered")
    made=$(find "$scratch/folders/ours" -mindepth 1 -maxdepth 1 -type d | wc -l)
    ours_per_folder=$(calc "$ours_calls / 999")
    calls_met=MISS
    if [ "$made" -eq 999 ] && [ "$(calc "$ours_per_folder <= 2.10")" -eq 1 ]; then
        calls_met=met
    else
        missed=1
    fi
    rows+=("$(printf '| %-34s | %9.2f     | %9.2f     | %5.2f | %-11s | %-9s | %-4s |' \
        "system calls per folder, 999" "$ours_per_folder" "$(calc "$reference_calls / 999")" \
        "$(calc "$ours_calls / $reference_calls")" "-" "<= 2.10" "$calls_met")")

    echo "Folder picker, 100,000 folders ..."
    measured env QT_QPA_PLATFORM=offscreen "$bin/picker_at_scale" --folders 100000 \
        --runs "$picker_runs" --warmup 2 "$scratch/picker"
    rm -rf "$scratch/picker"

    echo "Drive list, 30,000 mounts ..."
    mkdir -p "$scratch/mounts"
    measured "$bin/drives_at_scale" --runs "$runs" "$scratch/mounts"

    echo "Drive list, a real mount table of 30,000 more ..."
    # The drive list as the picker reads it, from the kernel's own table, against a C program that
    # reads that table to its end; both in a private mount namespace holding 30,000 small tmpfs
    # mounts more (on folders in one tmpfs more), which go with it. Making one needs root.
    kernel_mounts=$scratch/kernel-mounts
    mkdir -p "$kernel_mounts"
    namespace_status=0
    "$bin/many_mounts" 0 "$kernel_mounts" true || namespace_status=$?
    if [ "$namespace_status" -eq 0 ]; then
        measured "$bin/many_mounts" 30000 "$kernel_mounts" "$bin/paired_run" --details \
            --runs "$runs" --warmup "$warmup" --figure "drive list, real mount table" \
            --time-goal 1.20 -- "$bin/drive_list" -- "$bin/read_mounts"
        # Nothing may stay mounted outside the namespace.
        if mountpoint -q "$kernel_mounts"; then
            echo "bench: $kernel_mounts is still mounted" >&2
            exit 2
        fi
    elif [ "$namespace_status" -eq 77 ]; then
        rows+=("$(printf '| %-34s | %13s | %13s | %5s | %-11s | %-9s | %-4s |' \
            "drive list, real mount table, time" skipped - - "needs root" "<= 1.20" -)")
    else
        exit 2
    fi
    rm -rf "$kernel_mounts"

    echo "Settings at scale ..."
    # One start's load and one end's save, as whole processes, against reading the same bytes and
    # replacing the file with them: a file of 100,000 one-key sections that other tools added, one
    # of 10 MiB of blank lines, for time and peak memory, and one whose [option] starts with
    # 1,000,000 equal keys (14 MiB), which must cost no more than its size.
    "$bin/settings_scale" make "$scratch/sections.ini" sections 100000
    paired -- --figure "settings, 100,000 sections" --time-goal 3.00 \
        -- "$bin/settings_scale" load-save "$scratch/sections.ini" \
        -- "$bin/settings_scale" bare "$scratch/sections.ini"
    "$bin/settings_scale" make "$scratch/blank.ini" blank 10
    paired -- --figure "settings, 10 MiB" --time-goal 3.00 --rss-goal 4.00 \
        -- "$bin/settings_scale" load-save "$scratch/blank.ini" \
        -- "$bin/settings_scale" bare "$scratch/blank.ini"
    equal="$scratch/equal.ini"
    "$bin/settings_scale" make "$equal" equal 1000000
    paired -- --figure "settings, 1,000,000 equal keys" --time-goal 3.00 \
        -- "$bin/settings_scale" load-save "$equal" \
        -- "$bin/settings_scale" bare "$equal"
    rm -f "$scratch/sections.ini" "$scratch/blank.ini" "$equal"

    echo "Core benchmarks ..."
    "$bin/core_benchmarks" --benchmark_repetitions=11 --benchmark_out="$scratch/core.csv" \
        --benchmark_out_format=csv >"$scratch/core.txt" 2>&1
    # The repetitions of one benchmark in milliseconds, whatever unit it reports in: column 3 is
    # its wall time, column 4 its processor time (the process's own and the kernel's work for it).
    repetitions_ms() {
        awk -F, -v name="\"$1\"" -v column="$2" '$1 == name {
            unit = $5; gsub(/"/, "", unit)
            scale = unit == "ns" ? 1e-6 : unit == "us" ? 1e-3 : unit == "ms" ? 1 : 1000
            print $column * scale }' "$scratch/core.csv"
    }
    # The median and quartiles of a column of numbers: "q1 median q3".
    spread() {
        sort -g | awk '{ v[NR] = $1 } END {
            n = NR; if (n == 0) { print "0 0 0"; exit }
            split("0.25 0.5 0.75", q, " ")
            for (i = 1; i <= 3; i++) {
                at = q[i] * (n - 1) + 1; lo = int(at); hi = lo < n ? lo + 1 : n
                printf "%s%.6f", (i > 1 ? " " : ""), v[lo] + (at - lo) * (v[hi] - v[lo])
            }
            print "" }'
    }
    # A row from two benchmarks' repetitions (or a fixed reference in milliseconds): figure, ours,
    # reference, column, goal for the ratio or for ours ("" for none).
    ms_row() {
        local label=$1 ours=$2 theirs=$3 column=$4 ratio_goal=$5 ours_goal=$6 met=- goal=-
        local ours_values theirs_values q1 ratio q3 ours_median theirs_median
        ours_values=$(repetitions_ms "$ours" "$column")
        if [[ $theirs =~ ^[0-9.]+$ ]]; then
            theirs_values=$(printf '%s\n' "$ours_values" | awk -v t="$theirs" '{ print t }')
        else
            theirs_values=$(repetitions_ms "$theirs" "$column")
        fi
        read -r _ ours_median _ <<<"$(spread <<<"$ours_values")"
        read -r _ theirs_median _ <<<"$(spread <<<"$theirs_values")"
        read -r q1 ratio q3 <<<"$(paste <(printf '%s\n' "$ours_values") \
            <(printf '%s\n' "$theirs_values") | awk '{ print $1 / $2 }' | spread)"
        if [ -n "$ratio_goal" ]; then
            goal="<= $ratio_goal"
            met=$([ "$(calc "$ratio <= $ratio_goal")" -eq 1 ] && echo met || echo MISS)
        elif [ -n "$ours_goal" ]; then
            goal="< $ours_goal ms"
            met=$([ "$(calc "$ours_median < $ours_goal")" -eq 1 ] && echo met || echo MISS)
        fi
        [ "$met" = MISS ] && missed=1
        rows+=("$(printf '| %-34s | %9.3f ms  | %9.3f ms  | %5.2f | %4.2f-%4.2f   | %-9s | %-4s |' \
            "$label" "$ours_median" "$theirs_median" "$ratio" "$q1" "$q3" "$goal" "$met")")
    }
    ms_row "settings load+save, processor" LoadAndSaveSettingsFile BareFileReplace 4 "" 1
    ms_row "settings load+save, wall, disk" LoadAndSaveSettingsFile BareFileReplace 3 "" ""
fi

echo
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)," \
    "$(awk '/MemTotal/ { printf "%.0f GB", $2 / 1e6 }' /proc/meminfo)," \
    "Linux $(uname -r), Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?');" \
    "$runs pairs after $warmup warm-up pairs ($wine_runs for the Wine start-up);" \
    "load average at the end $(cut -d' ' -f1-3 /proc/loadavg)"
echo
printf '| %-34s | %13s | %13s | %5s | %-11s | %-9s | %-4s |\n' \
    figure Tarvoline reference ratio quartiles goal met
printf '|%s|%s|%s|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..36})" "$(printf -- '-%.0s' {1..15})" \
    "$(printf -- '-%.0s' {1..15})" "-------" "-------------" "-----------" "------"
printf '%s\n' "${rows[@]}"
echo
echo "Ratios are medians of the pairwise ratios, not ratios of the medians; the quartiles are"
echo "those of the pairwise ratios (of the times themselves where there is no reference)."
echo "Spread of the paired figures (quartiles of the ratios; the fastest runs of each):"
sed 's/^/  /' "$scratch/details.txt"
if runs_rows linux; then
    echo "Core benchmarks, medians of 11 repetitions:"
    grep -E '_median' "$scratch/core.txt" | sed -E 's/_median//; s/^/  /'
    echo "System calls of one numbered run of 999 into a pipe (strace -f -c), the most frequent:"
    awk '$1 ~ /^[0-9.]+$/ && NF >= 5 && $NF != "total" { print "  " $NF ": " $4 }' \
        "$scratch/ours.strace" | sort -t: -k2 -rn | head -5
fi
[ "$missed" -eq 0 ] && exit 0
exit 1
