# Shared by the start-up measurements (startup.sh, profile.sh, instructions.sh, batch_startup.sh),
# sourced from the repository root: the build folder, the other builds to compare, one Xvfb, the
# median of a column.

# $build: the folder of BUILD (default build), absolute. $compares: the folders of COMPARE
# (folders separated by ":"), absolute.
bench_folders() {
    build="${BUILD:-build}"
    case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
    compares=()
    if [ -n "${COMPARE:-}" ]; then
        IFS=: read -r -a compares <<<"$COMPARE"
    fi
    local i
    for i in "${!compares[@]}"; do
        case "${compares[$i]}" in /*) ;; *) compares[$i]="$PWD/${compares[$i]}" ;; esac
        [ -x "${compares[$i]}/quorvel" ] ||
            { echo "$0: ${compares[$i]}/quorvel was not built" >&2; exit 1; }
    done
}

# Builds the named targets into $build (the measurement helpers are benchmarks, which a build
# leaves out unless asked) and checks that the given executables are there.
bench_make() {  # target... -- executable...
    local targets=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do targets+=(--target "$1"); shift; done
    shift || true
    bash scripts/build.sh "$build" -DQUORVEL_BUILD_BENCH=ON "${targets[@]}" >/dev/null
    local exe
    for exe in "$@"; do
        [ -x "$exe" ] || { echo "$0: $exe was not built" >&2; exit 1; }
    done
}

# A scratch folder $work and an Xvfb on it, both gone when the script ends. Exports DISPLAY and
# what the programs need to run under it.
bench_start_xvfb() {
    work=$(mktemp -d)
    xvfb_pid=""
    trap bench_cleanup EXIT
    Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local _
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || { echo "$0: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -1 "$work/display")"
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

bench_cleanup() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}

# RUNS from the first argument (default $2), at least 20: fewer give no steady median.
bench_runs() {  # script-name default [argument]
    runs="${3:-$2}"
    if [ "$runs" -lt 20 ]; then
        echo "$1: at least 20 runs" >&2
        exit 2
    fi
}

median() {  # column file
    sort -n -k"$1" "$2" | awk -v c="$1" '{ v[NR] = $c } END {
        if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
