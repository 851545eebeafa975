#!/usr/bin/env bash
# Builds the game on Debian 12 or 13 and starts it, tests it or packs it for Windows. Each mode
# installs the Debian packages it needs that are missing, then runs a workflow of
# CMakePresets.json (configure, build, then test or package).
#   ./quickstart.sh play           the game alone (preset game), started on its title screen
#   ./quickstart.sh test [linux]   every Linux test: the gcc build (preset test), then the
#                                  sanitizer build with another test-option password and a
#                                  short fuzz run (preset asan); both run the window tests on
#                                  Wayland too
#   ./quickstart.sh test windows   the Windows build's tests under Wine, with the installer's
#                                  (windows/build.sh test; the first run builds Qt for Windows)
#   ./quickstart.sh test web       the browser build's tests: the core under node, the page in
#                                  headless Chromium on desktops', phones' and tablets' views,
#                                  and in Firefox and WebKit on a desktop's
#                                  (web/build.sh test; the first run builds Qt for WebAssembly,
#                                  on Debian 12 in a Debian 13 system that it makes once)
#   ./quickstart.sh test all       all of the above: what CI runs
#   ./quickstart.sh windows        the Windows installer and zip (windows/build.sh package)
#   ./quickstart.sh web            the page (web/build.sh page), served on 127.0.0.1:8000
#                                  (WEB_PORT=N for another port)
set -euo pipefail
cd "$(dirname "$0")"

usage() {
    echo "usage: $0 play | test [linux|windows|web|all] | windows | web" >&2
    exit 2
}

source desktop/packages.sh

play() {
    tools/install_missing_packages.sh "${desktop_game_packages[@]}"
    cmake --workflow --preset game
    exec build-game/app/spot-the-difference
}

test_linux() {
    tools/install_missing_packages.sh "${desktop_test_packages[@]}"
    if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
        sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: no German locale; its test is skipped"
    fi
    # Tests side by side, one per processor: most of them wait on timers and windows.
    export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
    cmake --workflow --preset test
    echo "== sanitizer build in build-asan =="
    cmake --workflow --preset asan
}

test_all() {
    # The Qts for Windows and the browser take longest by far the first time (later runs reuse
    # them): build them from the start, at the lowest priority, so that they take what the
    # Linux builds and tests leave of the processors. The cross-built tests then wait for them.
    mkdir -p build
    local log=build/qt-builds.log
    echo "== Qt for Windows and for WebAssembly build in the background (log: $log) =="
    setsid nice -n 19 bash -c 'windows/build.sh qt && web/build.sh qt' > "$log" 2>&1 &
    local qt_builds=$!
    trap 'kill -- -'"$qt_builds"' 2> /dev/null || true' EXIT
    test_linux
    echo "== Windows build =="
    wait "$qt_builds" || echo "The background Qt builds failed (log: $log); building them again" >&2
    grep '^Qt for' "$log" || true
    windows/build.sh test
    echo "== browser build =="
    web/build.sh test
}

web() {
    web/build.sh page
    echo "The game is served at the address below; Ctrl+C stops the server."
    exec python3 web/serve.py build-web/web/page "${WEB_PORT:-8000}"
}

case "${1:-} ${2:-}" in
    "play ") play ;;
    "test "|"test linux") test_linux ;;
    "test windows") windows/build.sh test ;;
    "test web") web/build.sh test ;;
    "test all") test_all ;;
    "windows ") windows/build.sh package ;;
    "web ") web ;;
    *) usage ;;
esac
