#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows against the static Qt of windows/build_qt.sh.
#   windows/cross_build.sh package      the installer and the portable zip, in build-windows/
#   windows/cross_build.sh test         also every core and window test, run under Wine, and the
#                                       installer's own check; in build-windows-test/
#   windows/cross_build.sh test-build   builds what `test` runs, and runs nothing
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
case "$mode" in
    package) build=build-windows testing=OFF ;;
    test|test-build) build=build-windows-test testing=ON ;;
    *) echo "usage: $0 package|test|test-build" >&2; exit 2 ;;
esac

# Qt first: the test command starts this while it still installs its other packages, which
# include these.
qt=$(windows/build_qt.sh | tail -n 1)
source windows/packages.sh
if [ "$mode" = package ]; then
    tools/install_missing_packages.sh "${windows_package_packages[@]}"
else
    tools/install_missing_packages.sh "${windows_test_packages[@]}"
fi
# Qt remembers the toolchain file of the clone that built it, which may have moved since: name
# this clone's own (the same file: its contents are part of the Qt folder's name).
"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja --no-warn-unused-cli \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/windows/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DWARNINGS_AS_ERRORS=ON \
    -DBUILD_TESTING=$testing -DBUILD_TOOLS=OFF -DBUILD_BENCHMARKS=OFF
cmake --build "$build"
case "$mode" in
    package) ls -l "$build"/*-setup.exe "$build"/*-windows.zip ;;
    test) ctest --test-dir "$build" --output-on-failure ;;
esac
