#!/usr/bin/env bash
# Builds the game as a page against the WebAssembly Qt of web/build_qt.sh.
#   web/build.sh page   the page in build-web/page (workflow preset web)
#   web/build.sh test   the core tests under node and the page in headless Chromium, in
#                       build-web-test/ (workflow preset web-test)
#   web/build.sh bench  the page and the minimal page beside it in build-web-bench/ (workflow
#                       preset web-bench), then the start-up figures of bench/web_startup_bench.py
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
    page) preset=web build=build-web packages=web_page_packages ;;
    test) preset=web-test build=build-web-test packages=web_test_packages ;;
    bench) preset=web-bench build=build-web-bench packages=web_test_packages ;;
    *) echo "usage: $0 page|test|bench" >&2; exit 2 ;;
esac

web_dir=$PWD/web
source web/packages.sh
source web/page_system.sh
packages="$packages[@]"
run_in_page_system "${web_qt_packages[@]}" "${!packages}" -- web/build.sh "$1"
# Qt first, as it installs its own packages; the presets find it here.
WEB_QT_DIR=$(web/build_qt.sh | tail -n 1)
export WEB_QT_DIR
tools/install_missing_packages.sh "${!packages}"
source web/emsdk_env.sh
tools/qt/run_workflow.sh "$preset" "$build" "$WEB_QT_DIR"
case $preset in
    web) ls -l "$build/web/page/" ;;
    web-bench) /usr/bin/python3 bench/web_startup_bench.py "$build" ;;
esac
