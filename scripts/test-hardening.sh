#!/usr/bin/env bash
# The hardening checks, after the normal suite (scripts/test.sh calls this):
#   1. the whole test suite built with AddressSanitizer + UndefinedBehaviorSanitizer (build-asan);
#   2. the tests of the Qt-free libraries once more under the comma-decimal de_DE.UTF-8 locale;
#   3. the libFuzzer targets (clang-14, no Qt), each for FUZZ_SECONDS (60) from fuzz/corpus/<name>.
# Any failure, leak or sanitizer report fails the script.
# Folders: BUILD (build, already built), ASAN_BUILD (build-asan), FUZZ_BUILD (build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build="${BUILD:-build}"
asan_build="${ASAN_BUILD:-build-asan}"
fuzz_build="${FUZZ_BUILD:-build-fuzz}"
fuzz_seconds="${FUZZ_SECONDS:-60}"
jobs=$(nproc)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

step() { printf '\n== %s\n' "$*"; }
# Every step runs; the script fails at the end when any of them failed.
failures=()

# Leak detection stays on; only the named third-party leaks are suppressed.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_init_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

step "1. ASan + UBSan build ($asan_build), whole suite"
cmake -S . -B "$asan_build" -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZE=ON -DQUORVEL_BUILD_BENCH=OFF \
    "${launcher[@]}" >/dev/null
cmake --build "$asan_build" -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$asan_build" --output-on-failure -j "$jobs" ||
    failures+=("the sanitizer build's tests")

step "2. Qt-free tests under LC_ALL=de_DE.UTF-8"
# The suites' shared main takes LC_ALL; LocaleTest fails when the locale is not in force.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "test-hardening.sh: the de_DE.UTF-8 locale is missing (scripts/install-deps.sh makes it)" >&2
    failures+=("the de_DE.UTF-8 locale is missing")
fi
for dir in numbers shapes composition feeder gating platform model batch tests; do
    if [ ! -f "$build/$dir/CTestTestfile.cmake" ]; then
        failures+=("no tests of $dir in $build")
        continue
    fi
    LC_ALL=de_DE.UTF-8 ctest --test-dir "$build/$dir" --output-on-failure -j "$jobs" ||
        failures+=("$dir tests under de_DE.UTF-8")
done

step "3. libFuzzer targets ($fuzz_build), ${fuzz_seconds} s each"
cmake -S fuzz -B "$fuzz_build" -DCMAKE_CXX_COMPILER=clang++-14 "${launcher[@]}" >/dev/null
mapfile -t targets < <(grep . "$fuzz_build/fuzzers.txt")
for source in fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    if ! printf '%s\n' "${targets[@]}" | grep -qx "$name"; then
        echo "test-hardening.sh: $name is not configured (its library is missing)" >&2
        exit 1
    fi
done
cmake --build "$fuzz_build" -j "$jobs" --target "${targets[@]}"

# The targets run side by side; each writes what it finds into a scratch corpus, never into the
# seeds kept in the repository.
pids=()
for name in "${targets[@]}"; do
    seeds="fuzz/corpus/${name#fuzz_}"
    scratch="$fuzz_build/corpus/$name"
    mkdir -p "$scratch" "$fuzz_build/artifacts"
    "$fuzz_build/$name" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$fuzz_build/artifacts/$name-" \
        "$scratch" "$seeds" >"$fuzz_build/$name.log" 2>&1 &
    pids+=($!)
done
for i in "${!targets[@]}"; do
    if wait "${pids[$i]}"; then
        echo "${targets[$i]}: $(grep -m1 -o 'Done [0-9]* runs in [0-9]* second(s)' "$fuzz_build/${targets[$i]}.log")"
    else
        failures+=("${targets[$i]}")
        echo "${targets[$i]}: FAILED, see $fuzz_build/${targets[$i]}.log" >&2
        tail -40 "$fuzz_build/${targets[$i]}.log" >&2
    fi
done
if [ ${#failures[@]} -gt 0 ]; then
    printf '\n== hardening checks FAILED:'
    printf ' [%s]' "${failures[@]}"
    printf '\n'
    exit 1
fi
step "hardening checks passed"
