#!/usr/bin/env bash
# Redraws the PNG icons from tolve.svg. The PNGs are committed so that a
# build needs no SVG rasteriser; run this after changing the SVG.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
  exit 1
fi
for size in 16 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$here/tolve.svg" --output "$here/tolve-$size.png"
done
