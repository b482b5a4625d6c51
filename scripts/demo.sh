#!/usr/bin/env bash
# Sets up, builds and shows the bundled demo story.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/setup.sh
bash scripts/build.sh build -DTOLVE_BUILD_TESTS=OFF -DTOLVE_BUILD_BENCH=OFF
out="$root/out/demo"
rm -rf "$out"
QT_QPA_PLATFORM=offscreen build/tools/render/tolve-render --out "$out" examples/demo/demo.tlv
echo "The demo story's pages are in $out"
