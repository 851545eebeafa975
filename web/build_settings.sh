# What the browser build needs, read by tools/qt/cross_build.sh: its static Qt, the Debian
# packages of each step, and each mode's workflow preset and build folder. The one list of the
# build's packages.
modes="page|test|bench"

qt_name=wasm
qt_variable=WEB_QT_DIR
qt_options=$platform_dir/qt-options.cmake
# Building Qt for WebAssembly from Debian's source with Debian's emscripten, against the
# system's Qt tools (qt_toolchain and qt_key_text come from the compiler, in prepare):
qt_packages=(cmake ninja-build perl dpkg-dev patch xz-utils qt6-base-dev emscripten python3)

# The page, with brotli for its compressed copies (gzip is in every system), and the system's
# own Qt with the screen scale its private headers give, for the program that draws the title
# window for the page (tools/make_title_pictures.cpp):
page_preset=web
page_folder=build-web
page_packages=(cmake ninja-build emscripten python3 brotli qt6-base-dev qt6-base-private-dev)
page_done() {
    ls -l build-web/web/page/
}

# The tests: Debian's GoogleTest source for the core tests, run under node; the real browsers,
# and PIL to read their screenshots: Chromium through its driver by selenium, and beside it
# Firefox ESR over WebDriver BiDi (through a WebSocket of python3-websockets) and
# WebKitGTK's MiniBrowser through its driver by selenium, on an X server of its own.
test_preset=web-test
test_folder=build-web-test
chromium_packages=("${page_packages[@]}" googletest chromium chromium-driver python3-selenium python3-pil)
test_packages=("${chromium_packages[@]}" firefox-esr python3-websockets webkit2gtk-driver xvfb)

# The page and the minimal page beside it, then their start-up figures in the same browser.
bench_preset=web-bench
bench_folder=build-web-bench
bench_packages=("${chromium_packages[@]}")
bench_done() {
    /usr/bin/python3 bench/web_startup_bench.py build-web-bench
}

# The page is built with Debian 13's Qt and emscripten on every machine: elsewhere in the
# page's Debian 13 system, with the packages of this step (web/page_system.sh); there, with
# Debian's emscripten standing in for an SDK, whose version is part of the Qt's key.
prepare() {
    source "$platform_dir/page_system.sh"
    run_in_page_system "${qt_packages[@]}" "${mode_packages[@]}" -- "$cross_build" "$platform" "$mode"
    # On the page's release itself: its emscripten before the SDK that stands in for it.
    tools/install_missing_packages.sh "${qt_packages[@]}" "${mode_packages[@]}" >&2
    source "$platform_dir/emsdk_env.sh"
    qt_toolchain=$EMSDK/upstream/emscripten/cmake/Modules/Platform/Emscripten.cmake
    qt_key_text="emscripten $emscripten_version"
}
