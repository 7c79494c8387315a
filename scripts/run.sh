#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quorvel where the sample Quorvel.INI is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
exec ./build/quorvel "$@"
