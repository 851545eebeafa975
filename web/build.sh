#!/usr/bin/env bash
# Builds the game as a page (web/build_settings.sh says how):
#   web/build.sh page    the page, in build-web/web/page/ (preset web)
#   web/build.sh test    the core tests under node and the page in headless Chromium, Firefox
#                        and WebKit, in build-web-test/ (preset web-test)
#   web/build.sh bench   the page and the minimal page beside it in build-web-bench/ (preset
#                        web-bench), then the start-up figures of bench/web_startup_bench.py
#   web/build.sh qt      the static Qt for WebAssembly alone; prints its folder
exec "$(dirname "$0")/../tools/qt/cross_build.sh" web "${1:-}"
