#!/usr/bin/env bash
# The committed PNG icons are what tools/make_icons.sh renders from the SVG today: a changed
# SVG without its PNGs fails.
#   icons_test.sh SOURCE_DIR
set -euo pipefail
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$1/tools/make_icons.sh" "$fresh"
diff -r "$1/desktop/icons" "$fresh" && echo "icons match their SVG"
