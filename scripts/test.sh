#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, whose Debian
# package is then installed, tried and removed, then the fuzz targets for a
# minute each, and last once with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

echo "== normal build =="
bash scripts/build.sh build
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 600)

echo "== Debian package =="
bash scripts/package-test.sh build

echo "== fuzzing =="
bash scripts/fuzz.sh

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build =="
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
bash scripts/build.sh build-asan -DTOLVE_SANITIZE=ON -DTOLVE_BUILD_BENCH=OFF
cd build-asan && ctest --output-on-failure --parallel "$jobs" --timeout 900
