#!/usr/bin/env bash
# count-instructions.sh CASE [PER_ITERATION_FUNCTION]: runs one case of the
# benchmarks under callgrind, one profile a timed iteration, and prints the
# median of their instruction counts with the lowest and highest.
#
# On a shared machine the CPU time of a case spreads by 5 to 30 % from run
# to run, more than the few per cent some targets leave; the count of
# instructions does not move with the machine's load, so it tells apart
# changes that small. It counts no time spent waiting on memory or in the
# kernel, so it stands beside the timed pairs, not in their place.
#
# CASE is a full case name such as TextSecondShowing/tolve. A case that
# pauses its clock every iteration is cut at PauseTiming and ResumeTiming
# and only the timed parts are counted. A case that never pauses (the
# plain-Qt baselines) needs the function it calls once an iteration, for
# instance 'QPainter::QPainter(QPaintDevice*)'. Left out are the first
# timed part, which also holds the case's set-up, and the few hundred
# instructions the framework itself times after each repetition's last
# iteration. QT_QPA_PLATFORM is offscreen
# unless set; under xvfb-run it may be xcb. Needs valgrind; builds as
# scripts/bench.sh does.
set -euo pipefail
if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 CASE [PER_ITERATION_FUNCTION]" >&2
    exit 2
fi
case_name=$1
each=${2:-}
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${BENCH_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DTOLVE_BUILD_BENCH=ON >/dev/null
cmake --build "$dir" --parallel "${BENCH_JOBS:-4}" --target tolve-bench >/dev/null
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

profiles="$(mktemp -d)"
trap 'rm -rf "$profiles"' EXIT
if [[ -n $each ]]; then
    dumps=("--dump-before=$each")
    timed="--dump-before=$each"
else
    dumps=("--dump-after=benchmark::State::PauseTiming()" "--dump-before=benchmark::State::ResumeTiming()")
    timed="--dump-after=benchmark::State::PauseTiming()"
fi
# The filter is anchored so that a case does not run its pair's other side.
valgrind --tool=callgrind --callgrind-out-file="$profiles/part" "${dumps[@]}" \
    "$dir/bench/tolve-bench" "--benchmark_filter=^${case_name}/" >/dev/null 2>&1

counts="$profiles/counts"
for part in "$profiles"/part.*; do
    grep -qxF "desc: Trigger: $timed" "$part" || continue
    echo "${part##*.} $(awk '$1 == "totals:" { print $2 }' "$part")"
done | sort -n | tail -n +2 | awk '{ print $2 }' | sort -n >"$profiles/all"
# No iteration of any case costs less than a hundredth of the highest.
awk 'NR == FNR { if ($1 > highest) highest = $1; next } $1 * 100 >= highest' \
    "$profiles/all" "$profiles/all" >"$counts"

iterations=$(wc -l <"$counts")
if [[ $iterations -eq 0 ]]; then
    echo "$case_name: no timed iteration was counted" >&2
    exit 1
fi
median=$(sed -n "$(((iterations + 1) / 2))p" "$counts")
echo "$case_name: $iterations iterations, median $median instructions (lowest $(head -1 "$counts"), highest $(tail -1 "$counts"))"
