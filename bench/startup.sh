#!/usr/bin/env bash
# Start-up time and peak memory of build/quorvel beside a bare Qt 6 QMainWindow (the floor), and
# beside the same window with one line of Japanese text (the floor of a window that shows text).
#
#   bash bench/startup.sh [RUNS]        (RUNS >= 20, default 20; BUILD=folder, default build)
#   COMPARE=other-build bash bench/startup.sh 30    also times other-build/quorvel, alternating
#                                                   (several builds: COMPARE=build-a:build-b)
#
# Each program is started RUNS times under one Xvfb, alternating, after one unmeasured warm-up
# each. bench/map_wait measures exec -> MapNotify of the main window, exec -> the first frame drawn
# into it (the time the user waits: a program may map early and paint late), and reads VmHWM. The
# script prints the medians and the ratios to both floors; the targets are at most 1.15 × the
# text floor's time and 1.2 × its peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
bench_runs startup.sh 20 "${1:-}"

bench_folders  # COMPARE: other builds of quorvel (the code before a change), in the alternation
bench_make quorvel bare_window map_wait -- "$build/quorvel" "$build/bench/bare_window" \
    "$build/bench/map_wait"
names="floor text quorvel"
for i in "${!compares[@]}"; do names="$names compare$i"; done
bench_start_xvfb

measure() {  # program -> appends "map-ms kb cpu-ms frame-ms" to $work/<name>
    local name=$1; shift
    "$build/bench/map_wait" "$@" | sed -n \
        's/^startup_ms=\([0-9.]*\) first_frame_ms=\([0-9.]*\) vmhwm_kb=\([0-9]*\) cpu_ms=\([0-9.]*\)$/\1 \3 \4 \2/p' \
        >>"$work/$name"
}

# The application runs where the sample Quorvel.INI is, as scripts/run.sh starts it.
measure warm "$build/bench/bare_window" >/dev/null
measure warm "$build/bench/bare_window" --text >/dev/null
measure warm "$build/quorvel" >/dev/null
for c in "${compares[@]}"; do measure warm "$c/quorvel" >/dev/null; done
for _ in $(seq "$runs"); do
    measure floor "$build/bench/bare_window"
    measure text "$build/bench/bare_window" --text
    measure quorvel "$build/quorvel"
    for i in "${!compares[@]}"; do measure "compare$i" "${compares[$i]}/quorvel"; done
done

for name in $names; do
    n=$(wc -l <"$work/$name")
    [ "$n" -eq "$runs" ] || { echo "startup.sh: only $n of $runs runs of $name succeeded" >&2; exit 1; }
done
# The CPU column is the CPU time of the program's threads until the map: on a loaded machine it
# varies less than the time, so it shows the effect of a change more clearly.
f_ms=$(median 1 "$work/floor");   f_kb=$(median 2 "$work/floor");   f_cpu=$(median 3 "$work/floor");   f_fr=$(median 4 "$work/floor")
t_ms=$(median 1 "$work/text");    t_kb=$(median 2 "$work/text");    t_cpu=$(median 3 "$work/text");    t_fr=$(median 4 "$work/text")
q_ms=$(median 1 "$work/quorvel"); q_kb=$(median 2 "$work/quorvel"); q_cpu=$(median 3 "$work/quorvel"); q_fr=$(median 4 "$work/quorvel")
row() { printf '%-22s %12s %14s %10s %14s\n' "$@"; }
row "($runs runs, median)" "exec->map ms" "VmHWM kB" "CPU ms" "exec->frame ms"
row "bare QMainWindow" "$f_ms" "$f_kb" "$f_cpu" "$f_fr"
row "bare + Japanese text" "$t_ms" "$t_kb" "$t_cpu" "$t_fr"
row "quorvel" "$q_ms" "$q_kb" "$q_cpu" "$q_fr"
ratios() {  # label a-ms b-ms a-kb b-kb a-cpu b-cpu a-frame b-frame [note]
    awk -v l="$1" -v a="$2" -v b="$3" -v c="$4" -v d="$5" -v e="$6" -v f="$7" -v g="$8" -v h="$9" \
        -v n="${10:-}" 'BEGIN { printf "%-22s %12.2f %14.2f %10.2f %14.2f%s\n", l, a / b, c / d, e / f, g / h, n }'
}
ratios "quorvel / bare" "$q_ms" "$f_ms" "$q_kb" "$f_kb" "$q_cpu" "$f_cpu" "$q_fr" "$f_fr"
ratios "quorvel / text floor" "$q_ms" "$t_ms" "$q_kb" "$t_kb" "$q_cpu" "$t_cpu" "$q_fr" "$t_fr" \
    "   (targets <= 1.15, <= 1.20)"
for i in "${!compares[@]}"; do
    f="$work/compare$i"
    c_ms=$(median 1 "$f"); c_kb=$(median 2 "$f"); c_cpu=$(median 3 "$f"); c_fr=$(median 4 "$f")
    echo "compared: ${compares[$i]}/quorvel"
    row "  compared quorvel" "$c_ms" "$c_kb" "$c_cpu" "$c_fr"
    ratios "  compared / text floor" "$c_ms" "$t_ms" "$c_kb" "$t_kb" "$c_cpu" "$t_cpu" "$c_fr" "$t_fr"
    ratios "  quorvel / compared" "$q_ms" "$c_ms" "$q_kb" "$c_kb" "$q_cpu" "$c_cpu" "$q_fr" "$c_fr"
done
