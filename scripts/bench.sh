#!/usr/bin/env bash
# bench.sh [benchmark options...]: builds the viewer and its benchmarks if
# needed and runs every case next to its baseline, then prints the ratio of
# each pair with its target. Options go to Google Benchmark, for instance
# --benchmark_filter=TextPage to run one pair. Not part of the tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${BENCH_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DTOLVE_BUILD_BENCH=ON >/dev/null
cmake --build "$dir" --parallel "${BENCH_JOBS:-4}" --target tolve-bench
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
exec "$dir/bench/tolve-bench" "$@"
