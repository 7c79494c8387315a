#!/usr/bin/env bash
# bench/map_wait on windows drawn late, never, or only elsewhere (bench/paint_late), under a bare
# Xvfb as bench/startup.sh runs it: the first frame is the first drawing into the mapped window,
# never earlier, and a window that is never drawn into fails the run instead of giving a figure.
#   map_wait_test.sh MAP_WAIT PAINT_LATE
set -euo pipefail
map_wait=$1
paint_late=$2
cd "$(dirname "$0")/.."
source bench/common.sh
bench_start_xvfb
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Drawn 400 ms after the map: the frame comes at least that much after the map.
if out=$("$map_wait" --settle 0 --timeout 5000 "$paint_late" 400); then
    awk -v out="$out" 'BEGIN {
        if (match(out, /^startup_ms=[0-9.]+ first_frame_ms=[0-9.]+ vmhwm_kb=[0-9]+ cpu_ms=[0-9.]+$/) == 0) exit 1
        split(out, f, /[ =]/); exit !(f[4] - f[2] >= 390) }' ||
        fail "late drawing: the frame must come >= 390 ms after the map: $out"
else
    fail "late drawing: map_wait failed"
fi

# Never drawn, or drawn only in a second window: no figure, a failed run.
for mode in never other; do
    status=0
    out=$("$map_wait" --settle 0 --timeout 3000 "$paint_late" "$mode" 2>"$work/err") || status=$?
    [ "$status" -eq 1 ] || fail "$mode: map_wait exited $status, not 1: $out"
    [ -z "$out" ] || fail "$mode: map_wait reported a frame: $out"
    grep -q "timed out waiting for the first frame" "$work/err" ||
        fail "$mode: not the frame timeout: $(cat "$work/err")"
done
[ "$failures" -eq 0 ] || exit 1
echo "map_wait: all cases passed"
