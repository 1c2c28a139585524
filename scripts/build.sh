#!/usr/bin/env bash
# build.sh - configures and builds both trees: build/native (core, unit tests,
# artwork tool) and build/win32 (setup.exe and the test programs).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
for preset in native win32; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done
