#!/usr/bin/env bash
# Sets up, builds and shows the bundled demo story: in the viewer on a
# desktop, else drawn headless into PNG files.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash scripts/setup.sh
bash scripts/build.sh build -DTOLVE_BUILD_TESTS=OFF -DTOLVE_BUILD_BENCH=OFF
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec build/src/tolve examples/demo/tolve.tlv
fi
out="$root/out/demo"
rm -rf "$out"
QT_QPA_PLATFORM=offscreen build/tools/render/tolve-render --out "$out" examples/demo/tolve.tlv
echo "No display found, so the demo story was drawn headless: its pages are in $out"
