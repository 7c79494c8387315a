#!/usr/bin/env bash
# The instructions the start-up executes, counted by valgrind's callgrind from exec until the event
# loop starts (the window is built and shown, its map request made; the first paint comes later):
# build/quorvel beside the text floor (bench/bare_window --text), and beside another build of
# quorvel when COMPARE names one. The count does not depend on how loaded the machine is,
# so it shows the effect of a change exactly where the start-up times (bench/startup.sh) are noisy.
#
#   bash bench/instructions.sh            (BUILD=folder, default build; COMPARE=other-build, or
#                                          several as build-a:build-b; TOP=lines of quorvel's
#                                          costliest functions, default 30)
#
# Each program runs once, under one Xvfb, through bench/map_wait; valgrind makes it some 50 times
# slower, so the map takes a few seconds. The count stops where QApplication::exec is entered
# (callgrind dumps it there), so it does not depend on when the program is ended. Instructions are
# not time: a start-up also waits for the X server, faults pages in and misses caches, so a cut
# in instructions shows as a smaller cut in bench/startup.sh's times. The function list is
# inclusive (a function with everything it calls) and comes from callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
top="${TOP:-30}"
for tool in valgrind callgrind_annotate; do
    command -v "$tool" >/dev/null || { echo "instructions.sh: $tool is missing (Debian package valgrind)" >&2; exit 1; }
done
bench_folders
bench_make quorvel bare_window map_wait -- "$build/quorvel" "$build/bench/bare_window" \
    "$build/bench/map_wait"
bench_start_xvfb

count() {  # name program [args] -> prints the total, keeps $work/<name>.out
    local name=$1; shift
    "$build/bench/map_wait" --settle 3000 --timeout 120000 \
        valgrind --tool=callgrind --dump-before='QApplication::exec*' \
        --callgrind-out-file="$work/$name.out" "$@" >/dev/null 2>&1 ||
        { echo "instructions.sh: $* did not map its window under valgrind" >&2; exit 1; }
    [ -s "$work/$name.out.1" ] || { echo "instructions.sh: $* did not reach its event loop" >&2; exit 1; }
    callgrind_annotate "$work/$name.out.1" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

# The application runs where the sample Quorvel.INI is, as bench/startup.sh starts it.
floor=$(count floor "$build/bench/bare_window" --text)
quorvel=$(count quorvel "$build/quorvel")
printf '%-24s %16s\n' "instructions to exec()" "count"
printf '%-24s %16s\n' "bare + Japanese text" "$floor"
printf '%-24s %16s\n' "quorvel" "$quorvel"
awk -v q="$quorvel" -v f="$floor" 'BEGIN { printf "%-24s %16.2f\n", "quorvel / text floor", q / f }'
for i in "${!compares[@]}"; do
    other=$(count "compare$i" "${compares[$i]}/quorvel")
    printf '%-24s %16s   (%s)\n' "compared quorvel" "$other" "${compares[$i]}"
    awk -v q="$quorvel" -v c="$other" 'BEGIN { printf "%-24s %16.2f\n", "quorvel / compared", q / c }'
done
echo
echo "quorvel's costliest functions, inclusive:"
callgrind_annotate --inclusive=yes "$work/quorvel.out.1" 2>/dev/null |
    awk '/^-+$/ { ++rule; next } rule >= 3 && NF' | sed -n "3,$((top + 2))p" | cut -c1-160
