#!/usr/bin/env bash
# bench.sh - builds both trees, then measures setup.exe against a bare window
# of the same size under Wine on a private Xvfb and prints one table of
# figures and targets. Arguments go to tools/bench/run_bench.py
# (--pairs N, --idle-pairs K). A benchmark, not a test: it never fails on a
# missed target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
BENCH_COMMAND="scripts/bench.sh" exec /usr/bin/python3 tools/bench/run_bench.py "$@"
