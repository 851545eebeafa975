#!/usr/bin/env bash
# Builds the game as a page against the WebAssembly Qt of web/build_qt.sh.
#   web/build.sh page   the page in build-web/page (workflow preset web)
#   web/build.sh test   the core tests under node and the page in headless Chromium, in
#                       build-web-test/ (workflow preset web-test)
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
    page) preset=web packages=web_page_packages ;;
    test) preset=web-test packages=web_test_packages ;;
    *) echo "usage: $0 page|test" >&2; exit 2 ;;
esac

# Qt first, as it installs its own packages; the presets find it here.
WEB_QT_DIR=$(web/build_qt.sh | tail -n 1)
export WEB_QT_DIR
source web/packages.sh
packages="$packages[@]"
tools/install_missing_packages.sh "${!packages}"
source web/emsdk_env.sh
cmake --workflow --preset "$preset"
if [ "$preset" = web ]; then
    ls -l build-web/web/page/
fi
