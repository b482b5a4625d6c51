#!/usr/bin/env bash
# fuzz.sh [--minutes N] [NAME...]: builds the libFuzzer targets (fuzz/, with
# clang, into build-fuzz unless FUZZ_BUILD names them built) and runs each
# named one (default: all) from its corpus in fuzz/corpus/NAME. Fails on
# any finding; the input that caused it is left in the folder findings/
# beside the targets (build-fuzz/fuzz/findings/ when built here).
#
# Without --minutes, as the test command runs it: the targets side by side,
# one process each, every input of the corpus first, then new inputs for
# FUZZ_SECONDS (default 48) seconds; the first finding stops a target.
#
# With --minutes N, a campaign: one target after another, each on
# FUZZ_WORKERS (default 6) processes (libFuzzer's -jobs and -workers) until
# they have run FUZZ_RUNS (default 1000000) inputs between them or N minutes
# have passed; a finding stops only the worker that made it.
#
# Leaks are looked for last, over each target's final corpus: in the loop,
# libFuzzer would run every input that finds something new a second time.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

minutes=""
names=()
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes)
      [ $# -ge 2 ] && [[ "$2" =~ ^[0-9]+$ ]] && [ "$2" -gt 0 ] \
        || { echo "fuzz.sh: --minutes needs a whole number of minutes above 0" >&2; exit 2; }
      minutes="$2"; shift 2 ;;
    -*) echo "usage: fuzz.sh [--minutes N] [NAME...]" >&2; exit 2 ;;
    *) names+=("$1"); shift ;;
  esac
done
[ ${#names[@]} -gt 0 ] || names=(story settings storylist text picture thumbnail check kept)
for name in "${names[@]}"; do
  [ -d "fuzz/corpus/$name" ] || { echo "fuzz.sh: no fuzz target $name" >&2; exit 2; }
done

seconds="${FUZZ_SECONDS:-48}"
workers="${FUZZ_WORKERS:-6}"
runs="${FUZZ_RUNS:-1000000}"
# A fixed seed makes the test command's runs repeatable: a finding there is
# the change's, not the luck of the draw. FUZZ_SEED=0 draws a new one. The
# workers of a campaign each draw their own unless FUZZ_SEED is set.
seed="${FUZZ_SEED:-1}"

# FUZZ_BUILD names a folder of targets already built (the sanitizer build's
# fuzz/, as its test fuzz.targets gives it); otherwise they are built here.
if [ -n "${FUZZ_BUILD:-}" ]; then
  build="$FUZZ_BUILD"
else
  tree="$root/build-fuzz"
  cmake -S . -B "$tree" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOLVE_SANITIZE=ON -DTOLVE_BUILD_FUZZ=ON -DTOLVE_BUILD_TESTS=OFF -DTOLVE_BUILD_BENCH=OFF >/dev/null
  # The machine is shared: at most eight compilers at a time.
  jobs="$(nproc)"; [ "$jobs" -le 8 ] || jobs=8
  cmake --build "$tree" --parallel "$jobs" --target "${names[@]/#/fuzz_}" >/dev/null
  build="$tree/fuzz"
fi
mkdir -p "$build/findings" "$build/logs"

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp"
# Inside the loop no allocation records the stack that made it, which cost
# the story target a fifth of its time; a finding is run again with the
# full report (where its memory was allocated and freed) below. Freed
# memory is held back 16 MB deep, not AddressSanitizer's 256 MB: what held
# the story target's resident memory rising to near 1 GB (see
# docs/robustness.md); a use after free within an input is still caught.
loop_asan=detect_leaks=0:abort_on_error=1:malloc_context_size=0:quarantine_size_mb=16
common=(-rss_limit_mb=2048 -timeout=10 -detect_leaks=0)

# New inputs go to a scratch corpus; the corpus in the tree stays as written.
prepare() {
  mkdir -p "$build/corpus/$1"
  rm -f "$build/findings/$1"-*
}

short_run() {
  local name="$1"
  ASAN_OPTIONS="$loop_asan" "$build/fuzz_$name" "$build/corpus/$name" "fuzz/corpus/$name" "${common[@]}" \
    -seed="$seed" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/findings/$name-" >"$build/logs/$name.log" 2>&1
}

campaign() {
  local name="$1" jobs="$build/logs/$1-workers"
  rm -rf "$jobs"; mkdir -p "$jobs"
  # Each worker is a fuzzer of its own, with a seed of its own, taking up
  # what the others add to the shared corpus; libFuzzer writes their logs as
  # fuzz-N.log into the current folder.
  (cd "$jobs" && ASAN_OPTIONS="$loop_asan" "$build/fuzz_$name" "$build/corpus/$name" \
    "$root/fuzz/corpus/$name" "${common[@]}" -seed="${FUZZ_SEED:-0}" -jobs="$workers" -workers="$workers" \
    -runs="$(((runs + workers - 1) / workers))" -max_total_time="$((minutes * 60))" -print_final_stats=1 \
    -artifact_prefix="$build/findings/$name-") >"$build/logs/$name.log" 2>&1
}

# Every input of the final corpus once, with the leak check on.
leak_check() {
  local name="$1"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 "$build/fuzz_$name" "$build/corpus/$name" "fuzz/corpus/$name" \
    -runs=0 -detect_leaks=1 -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$build/findings/$name-leak-" >"$build/logs/$name-leaks.log" 2>&1
}

# "N executions, R a second" from the final statistics of a run's logs.
figures() {
  local name="$1" logs=("$build/logs/$1.log")
  [ -z "$minutes" ] || logs=("$build/logs/$name-workers"/fuzz-*.log)
  awk -v workers="${#logs[@]}" '
    /^stat::number_of_executed_units:/ { runs += $2 }
    /^stat::average_exec_per_sec:/ { rate += $2 }
    END {
      printf "%d executions, %d a second", runs, rate
      if (workers > 1) printf " on %d workers (%d each)", workers, rate / workers
    }' "${logs[@]}"
}

# Each finding once more, with the stacks the loop leaves out.
full_reports() {
  local name="$1" finding
  for finding in "$build/findings/$name"-*; do
    [ -f "$finding" ] || continue
    echo "fuzz $name: $finding with the full report:"
    ASAN_OPTIONS=detect_leaks=0 "$build/fuzz_$name" "$finding" 2>&1 | grep -v '^\(INFO:\|libpng\)' | tail -80
  done
}

report() {
  local name="$1" status="$2" logs=("$build/logs/$1.log") found
  [ -z "$minutes" ] || logs=("$build/logs/$name-workers"/fuzz-*.log)
  found="$(find "$build/findings" -maxdepth 1 -name "$name-*" | wc -l)"
  if [ "$status" -ne 0 ] || [ "$found" -gt 0 ]; then
    echo "fuzz $name: $(figures "$name"); $found FINDING(S) in $build/findings/, log follows"
    grep -h -v '^\(#[0-9]\|	NEW_FUNC\|INFO:\|libpng\)' "${logs[@]}" | tail -60
    full_reports "$name"
    return 1
  fi
  echo "fuzz $name: $(figures "$name"), no findings"
}

report_leaks() {
  local name="$1" status="$2"
  if [ "$status" -ne 0 ]; then
    echo "fuzz $name: LEAK over the final corpus (log follows)"
    grep -v '^\(#[0-9]\|	NEW_FUNC\|INFO:\|libpng\)' "$build/logs/$name-leaks.log" | tail -60
    return 1
  fi
  # The coverage of the final corpus, counted alike after either kind of run.
  local inputs cov
  inputs="$(find "$build/corpus/$name" "fuzz/corpus/$name" -type f | wc -l)"
  cov="$(sed -n 's/^#[0-9]*.*DONE *cov: \([0-9]*\).*/\1/p' "$build/logs/$name-leaks.log" | tail -1)"
  echo "fuzz $name: final corpus of $inputs inputs, coverage ${cov:-?} edges, no leaks"
}

failed=0
if [ -n "$minutes" ]; then
  for name in "${names[@]}"; do
    prepare "$name"
    status=0; campaign "$name" || status=$?
    report "$name" "$status" || failed=1
    status=0; leak_check "$name" || status=$?
    report_leaks "$name" "$status" || failed=1
  done
  exit "$failed"
fi

# Runs step for every target at once, then gives each one's status to check.
side_by_side() {
  local step="$1" check="$2" pids=() i status
  for name in "${names[@]}"; do
    "$step" "$name" &
    pids+=($!)
  done
  for i in "${!names[@]}"; do
    status=0; wait "${pids[$i]}" || status=$?
    "$check" "${names[$i]}" "$status" || failed=1
  done
}

for name in "${names[@]}"; do
  prepare "$name"
done
side_by_side short_run report
side_by_side leak_check report_leaks
exit "$failed"
