#!/usr/bin/env bash
# Where the start-up time goes: a side-by-side CPU profile of build/quorvel and of the text floor
# (bench/bare_window --text), by library and by function, from exec until the main window's first
# frame is drawn.
#
#   bash bench/profile.sh [RUNS]        (default 8; BUILD=folder, default build; TOP=lines, 25)
#   bash bench/profile.sh RUNS PROGRAM [ARGS...]     profiles PROGRAM beside the text floor
#
# Each program is started RUNS times under one Xvfb, alternating, through bench/map_wait with no
# settle time, so that it is ended as soon as its window's first frame is drawn. perf samples the CPU clock (user
# and kernel, every thread of the process and of any process it starts) at PERF_FREQ Hz (10000).
# The tables give milliseconds of CPU per start, the program's beside the floor's, largest
# difference first. perf itself slows the programs down, so the figures are larger than those of
# bench/startup.sh; compare them with each other, not with the start-up times.
# Run it where the timing is done, e.g. pinned to two idle cores: taskset -c 13,14 bash bench/profile.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
runs="${1:-8}"
shift || true
freq="${PERF_FREQ:-10000}"
top="${TOP:-25}"
command -v perf >/dev/null || { echo "profile.sh: perf is missing (Debian package linux-perf)" >&2; exit 1; }

bench_folders
bench_make quorvel bare_window map_wait -- "$build/quorvel" "$build/bench/bare_window" \
    "$build/bench/map_wait"
if [ $# -gt 0 ]; then program=("$@"); else program=("$build/quorvel"); fi
floor=("$build/bench/bare_window" --text)
bench_start_xvfb

# One start under perf; the samples go to $work/<name>.samples as "library<TAB>function" lines.
# map_wait's own samples (and those of its child before the exec) carry its name and are left out.
sample() {
    local name=$1; shift
    perf record -q -F "$freq" -e cpu-clock -o "$work/perf.data" -- \
        "$build/bench/map_wait" --settle 0 "$@" >/dev/null 2>"$work/perf.log" ||
        { cat "$work/perf.log" >&2; exit 1; }
    perf script -i "$work/perf.data" -F comm,ip,sym,dso -G 2>/dev/null | awk '
        $1 == "map_wait" { next }
        {   dso = $NF; gsub(/[()]/, "", dso); n = split(dso, part, "/"); dso = part[n]
            for (i = 2; i < NF && $i !~ /^[0-9a-f]+$/; ++i) {}  # the address ends the name
            sym = ""; for (j = i + 1; j < NF; ++j) sym = sym (sym == "" ? "" : " ") $j
            if (sym == "" || sym == "[unknown]") sym = "?"
            print dso "\t" sym }' >>"$work/$name.samples"
}

sample warm "${floor[@]}"
sample warm "${program[@]}"
: >"$work/program.samples"
: >"$work/floor.samples"
for _ in $(seq "$runs"); do
    sample floor "${floor[@]}"
    sample program "${program[@]}"
done

# Two columns of ms per start by key (field list of awk), the largest difference first.
table() {  # title fields
    local title=$1 fields=$2
    printf '\n%-60s %9s %9s %9s\n' "$title" "program" "floor" "diff"
    awk -F'\t' -v f="$fields" -v runs="$runs" -v freq="$freq" -v top="$top" '
        FNR == 1 { ++file }
        { key = (f == "dso") ? $1 : $1 " " $2; count[key, file]++; keys[key] = 1 }
        END {
            per = 1000 / freq / runs
            for (k in keys) { p = count[k, 1] * per; q = count[k, 2] * per
                              printf "%s\t%.2f\t%.2f\t%.2f\n", k, p, q, p - q }
        }' "$work/program.samples" "$work/floor.samples" |
        sort -t$'\t' -k4,4gr | head -n "$top" |
        awk -F'\t' '{ printf "%-60s %9s %9s %9s\n", substr($1, 1, 60), $2, $3, $4 }'
}
p_total=$(wc -l <"$work/program.samples")
f_total=$(wc -l <"$work/floor.samples")
echo "CPU ms per start ($runs starts each, $freq Hz): program $(awk -v n="$p_total" -v r="$runs" -v f="$freq" 'BEGIN { printf "%.1f", n * 1000 / f / r }'), floor $(awk -v n="$f_total" -v r="$runs" -v f="$freq" 'BEGIN { printf "%.1f", n * 1000 / f / r }')"
echo "program: ${program[*]}"
table "by library" dso
table "by function (library function)" sym
