#!/usr/bin/env bash
# test.sh - the one test command: installs what is missing, builds both trees
# and runs every test through ctest. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
jobs=$(nproc)
status=0
for preset in native win32; do
  ctest --preset "$preset" -j "$jobs" || status=1
done
exit $status
