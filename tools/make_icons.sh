#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG into the icon theme's folder layout:
#   tools/make_icons.sh [output folder]     (default desktop/icons)
# Needs rsvg-convert (Debian package librsvg2-bin). The same librsvg gives the same files.
set -euo pipefail
cd "$(dirname "$0")/.."

id=org.zhaobutong.SpotTheDifference
svg=desktop/$id.svg
out=${1:-desktop/icons}
for size in 16 22 24 32 48 64 128 256 512; do
    dir=$out/hicolor/${size}x${size}/apps
    mkdir -p "$dir"
    rsvg-convert --width "$size" --height "$size" --output "$dir/$id.png" "$svg"
done
