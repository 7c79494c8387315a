#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: the normal build, then the
# sanitizer build, the comma-decimal locale run and the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
if [ -f scripts/test-hardening.sh ]; then
  bash scripts/test-hardening.sh
fi
