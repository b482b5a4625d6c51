#!/usr/bin/env bash
# Sets up, builds and runs every test twice: in a normal build, where the
# Debian package is also installed, tried and removed, and in one build with
# AddressSanitizer and UndefinedBehaviorSanitizer (clang), which also holds
# the fuzz targets and runs each for a short while. `ctest -LE slow` in
# either build leaves out the soak, the package and the fuzzing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

echo "== normal build =="
# The demo builds into the same tree without tests; CMake would keep that.
bash scripts/build.sh build -DTOLVE_BUILD_TESTS=ON -DTOLVE_BUILD_BENCH=ON
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 600)

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build, with the fuzz targets =="
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
bash scripts/build.sh build-asan -DCMAKE_CXX_COMPILER=clang++ -DTOLVE_SANITIZE=ON -DTOLVE_BUILD_FUZZ=ON \
  -DTOLVE_BUILD_BENCH=OFF
cd build-asan && ctest --output-on-failure --parallel "$jobs" --timeout 900
