#!/usr/bin/env bash
# Start-up of build/quorvel-batch on a script of one `show` beside /bin/true, the floor of any
# program started from a shell: RUNS starts of each, alternating, after one unmeasured start each.
# Prints the median time from fork to exit and the median peak memory (VmHWM, by GNU time).
#
#   bash bench/batch_startup.sh [RUNS]        (RUNS >= 20, default 30; BUILD=folder, default build)
#
# Time it where the timing is done:
#   taskset -c 13,14 bash bench/batch_startup.sh 30
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
bench_runs batch_startup.sh 30 "${1:-}"
[ -x /usr/bin/time ] || { echo "batch_startup.sh: GNU time (/usr/bin/time) is missing" >&2; exit 1; }
bench_folders
batch="$build/quorvel-batch"
bench_make quorvel-batch -- "$batch"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'show Label1\n' >"$work/one.script"

# One start: appends "ms kb" to $work/<name>. The time is bash's clock around the whole start.
measure() {
    local name=$1; shift
    local start end
    start=$EPOCHREALTIME
    /usr/bin/time -f '%M' -o "$work/kb" "$@" >/dev/null
    end=$EPOCHREALTIME
    awk -v a="$start" -v b="$end" -v kb="$(cat "$work/kb")" 'BEGIN { printf "%.3f %d\n", (b - a) * 1000, kb }' \
        >>"$work/$name"
}

measure warm /bin/true
measure warm "$batch" "$work/one.script"
for _ in $(seq "$runs"); do
    measure true /bin/true
    measure batch "$batch" "$work/one.script"
done

t_ms=$(median 1 "$work/true");  t_kb=$(median 2 "$work/true")
b_ms=$(median 1 "$work/batch"); b_kb=$(median 2 "$work/batch")
printf '%-28s %10s %10s\n' "($runs runs, median)" "ms" "peak kB"
printf '%-28s %10s %10s\n' "/bin/true" "$t_ms" "$t_kb"
printf '%-28s %10s %10s\n' "quorvel-batch, one show" "$b_ms" "$b_kb"
awk -v a="$b_ms" -v b="$t_ms" -v c="$b_kb" -v d="$t_kb" 'BEGIN {
    printf "%-28s %10.2f %10.2f\n", "quorvel-batch / true", a / b, c / d }'
