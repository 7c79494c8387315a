#!/usr/bin/env bash
# Installs what building and running need (only what is missing; no test tools), builds the two
# programs into build/ and starts the window where the sample Quorvel.INI is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
bash scripts/build.sh build -DBUILD_TESTING=OFF --target quorvel --target quorvel-batch
echo "== Starting build/quorvel"
exec ./build/quorvel "$@"
