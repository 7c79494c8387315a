#!/usr/bin/env bash
# The instructions the start-up executes, counted by valgrind's callgrind from exec until the event
# loop starts (the window is built and shown, its map request made), and from exec until the end
# of the first paint (the first flush of the window's back buffer to the X server: the first
# frame): build/quorvel beside the text floor (bench/bare_window --text), and beside another build
# of quorvel when COMPARE names one. The count does not depend on how loaded the machine is, so it
# shows the effect of a change exactly where the start-up times (bench/startup.sh) are noisy.
#
#   bash bench/instructions.sh            (BUILD=folder, default build; COMPARE=other-build, or
#                                          several as build-a:build-b; TOP=lines of quorvel's
#                                          costliest functions, default 30)
#
# Each program runs once, under one Xvfb, through bench/map_wait; valgrind makes it some 50 times
# slower, so the map takes a few seconds. Callgrind dumps its counts where QApplication::exec is
# entered and where the first QBackingStore::flush returns, so the counts do not depend on when
# the program is ended. Instructions are not time: a start-up also waits for the X server, faults
# pages in and misses caches, so a cut in instructions shows as a smaller cut in
# bench/startup.sh's times. The function lists (until exec, and from exec to the first frame) are
# inclusive (a function with everything it calls) and come from callgrind_annotate.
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

total() {  # callgrind dump -> its instruction count
    callgrind_annotate "$1" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

count() {  # name program [args] -> prints "to-exec to-first-frame", keeps $work/<name>.out.*
    local name=$1; shift
    "$build/bench/map_wait" --settle 3000 --timeout 120000 \
        valgrind --tool=callgrind --dump-before='QApplication::exec*' \
        --dump-after='QBackingStore::flush*' \
        --callgrind-out-file="$work/$name.out" "$@" >/dev/null 2>&1 ||
        { echo "instructions.sh: $* did not map and draw its window under valgrind" >&2; exit 1; }
    [ -s "$work/$name.out.1" ] || { echo "instructions.sh: $* did not reach its event loop" >&2; exit 1; }
    [ -s "$work/$name.out.2" ] || { echo "instructions.sh: $* did not flush a first frame" >&2; exit 1; }
    local exec frame
    exec=$(total "$work/$name.out.1")
    frame=$(total "$work/$name.out.2")
    echo "$exec $((exec + frame))"
}

# The application runs where the sample Quorvel.INI is, as bench/startup.sh starts it.
counts=$(count floor "$build/bench/bare_window" --text)
read -r floor floor_frame <<<"$counts"
counts=$(count quorvel "$build/quorvel")
read -r quorvel quorvel_frame <<<"$counts"
line() { printf '%-24s %16s %16s%s\n' "$@"; }
line "instructions" "to exec()" "to 1st frame" ""
line "bare + Japanese text" "$floor" "$floor_frame" ""
line "quorvel" "$quorvel" "$quorvel_frame" ""
ratio() { awk -v l="$1" -v a="$2" -v b="$3" -v c="$4" -v d="$5" 'BEGIN { printf "%-24s %16.2f %16.2f\n", l, a / b, c / d }'; }
ratio "quorvel / text floor" "$quorvel" "$floor" "$quorvel_frame" "$floor_frame"
for i in "${!compares[@]}"; do
    counts=$(count "compare$i" "${compares[$i]}/quorvel")
    read -r other other_frame <<<"$counts"
    line "compared quorvel" "$other" "$other_frame" "   (${compares[$i]})"
    ratio "quorvel / compared" "$quorvel" "$other" "$quorvel_frame" "$other_frame"
done
costliest() {  # title dump
    echo
    echo "$1"
    callgrind_annotate --inclusive=yes "$2" 2>/dev/null |
        awk '/^-+$/ { ++rule; next } rule >= 3 && NF' | sed -n "3,$((top + 2))p" | cut -c1-160
}
costliest "quorvel's costliest functions until exec(), inclusive:" "$work/quorvel.out.1"
costliest "quorvel's costliest functions from exec() to the first frame, inclusive:" "$work/quorvel.out.2"
