#!/usr/bin/env bash
# soak.sh RENDERER STORY [TURNS]: turns the pages of a picture story many
# times headless and fails when resident memory at the end is more than 5 %
# above what it was after the first 1,000 turns.
set -euo pipefail
render="$1"
story="$2"
turns="${3:-100000}"

report="$("$render" --size 120x90 --turns "$turns" --memory-report "1000,$turns" "$story" 2>&1 >/dev/null)"
resident() { sed -n "s/^tolve-render: turn $1 resident \([0-9]*\) kB\$/\1/p" <<<"$report"; }
first="$(resident 1000)"
last="$(resident "$turns")"
if [ -z "$first" ] || [ -z "$last" ]; then
  echo "soak: no memory report from the renderer:"
  echo "$report"
  exit 1
fi
echo "soak: resident memory $first kB after 1000 turns, $last kB after $turns"
if [ "$last" -gt $((first + first / 20)) ]; then
  echo "soak: resident memory grew by more than 5 %"
  exit 1
fi
