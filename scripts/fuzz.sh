#!/usr/bin/env bash
# fuzz.sh [NAME...]: builds the libFuzzer targets (fuzz/, with clang) and runs
# each named one (default: all) for a bounded time, side by side, starting
# from its seed corpus in fuzz/corpus/NAME. Fails on any finding; the input
# that caused it is left in build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${FUZZ_SECONDS:-60}"
# A fixed seed makes the test command's runs repeatable: a finding there is
# the change's, not the luck of the draw. FUZZ_SEED=0 draws a new one.
seed="${FUZZ_SEED:-1}"
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(story settings storylist text)

build=build-fuzz
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null
mkdir -p "$build/findings" "$build/logs"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp"

pids=()
for name in "${names[@]}"; do
  [ -d "fuzz/corpus/$name" ] || { echo "fuzz.sh: no fuzz target $name" >&2; exit 2; }
  # New inputs go to a scratch corpus; the seeds in the tree stay as written.
  work="$build/corpus/$name"
  mkdir -p "$work"
  rm -f "$build/findings/$name"-*
  "$build/fuzz_$name" "$work" "fuzz/corpus/$name" \
    -seed="$seed" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$name-" >"$build/logs/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
  name="${names[$i]}"
  log="$build/logs/$name.log"
  if wait "${pids[$i]}"; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    echo "fuzz $name: ${runs:-?} executions in ${seconds} s, no findings"
  else
    failed=1
    echo "fuzz $name: FINDING (input in $build/findings/, log follows)"
    grep -v '^\(#[0-9]\|	NEW_FUNC\|INFO:\)' "$log" | tail -60
  fi
done
exit "$failed"
