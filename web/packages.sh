# The Debian packages of the browser build, in one place: sourced by build_qt.sh and build.sh,
# which install them as they go.
# Building Qt for WebAssembly from Debian's source with Debian's emscripten, against the host's
# Qt tools:
web_qt_packages=(cmake ninja-build perl dpkg-dev patch xz-utils qt6-base-dev emscripten python3)
# The page:
web_page_packages=(cmake ninja-build emscripten python3)
# The tests: Debian's GoogleTest source for the core tests, run under node; the real browser,
# driven through its driver by selenium, and PIL to read its screenshots.
web_test_packages=("${web_page_packages[@]}" googletest chromium chromium-driver python3-selenium python3-pil)
