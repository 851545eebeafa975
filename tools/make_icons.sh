#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG into the icon theme's folder layout, and
# the page's home-screen icon of 192 pixels, which the theme has no folder for:
#   tools/make_icons.sh [output folder]     (default desktop/icons; the page's icon in web/)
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
if [ $# -eq 0 ]; then
    rsvg-convert --width 192 --height 192 --output web/icon-192.png "$svg"
fi
