#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows against the static Qt of windows/build_qt.sh.
#   windows/cross_build.sh package   the installer and the portable zip, in build-windows/
#   windows/cross_build.sh test      also every core and window test, run under Wine, and the
#                                    installer's own check; in build-windows-test/
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
case "$mode" in
    package) build=build-windows testing=OFF ;;
    test) build=build-windows-test testing=ON ;;
    *) echo "usage: $0 package|test" >&2; exit 2 ;;
esac

packages=(cmake ninja-build g++-mingw-w64-x86-64-posix nsis)
# Debian's GoogleTest source for the core tests, Wine and an X server for the program itself.
[ "$mode" = test ] && packages+=(googletest wine64 xvfb xauth xdotool)
tools/install_missing_packages.sh "${packages[@]}"

qt=$(windows/build_qt.sh | tail -n 1)
"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWARNINGS_AS_ERRORS=ON \
    -DBUILD_TESTING=$testing -DBUILD_TOOLS=OFF -DBUILD_BENCHMARKS=OFF
cmake --build "$build"
if [ "$mode" = test ]; then
    ctest --test-dir "$build" --output-on-failure
else
    ls -l "$build"/*-setup.exe "$build"/*-windows.zip
fi
