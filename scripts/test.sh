#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests headless.
#   bash scripts/test.sh           every test: the normal suite, then the hardening checks
#                                  (sanitizer build, comma-decimal locale, fuzzers); what CI runs
#   bash scripts/test.sh --quick   the normal suite only, without sanitizers and fuzzers
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") quick=0 ;;
  --quick) quick=1 ;;
  *)
    echo "usage: test.sh [--quick]" >&2
    exit 2
    ;;
esac
bash scripts/install-deps.sh
bash scripts/build.sh build -DQUORVEL_BUILD_BENCH=ON  # the benchmarks must keep building
echo "== Running the tests"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
if [ "$quick" = 0 ]; then
  bash scripts/test-hardening.sh
fi
