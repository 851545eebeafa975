#!/usr/bin/env bash
# Builds the game on Debian 12 or 13 and either starts it or runs every test.
#   ./quickstart.sh play   install what is missing, build, start the game (in an X11 or Wayland session)
#   ./quickstart.sh test   install what is missing, build, run every test; then build and run
#                          them again with the sanitizers and another test-option password,
#                          with a short fuzz run; then cross-build them for Windows and run
#                          them under Wine, with the installer's check
#   ./quickstart.sh windows   install what is missing, cross-build the Windows installer and zip
#                             (see windows/cross_build.sh; the first run also builds Qt for Windows)
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
case "$mode" in
    play|test) ;;
    windows) exec windows/cross_build.sh package ;;
    *) echo "usage: $0 play|test|windows" >&2; exit 2 ;;
esac

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev)
if [ "$mode" = test ]; then
    # googletest for the core; a German locale proves the number rules ignore the locale;
    # the CJK fonts let the picture and font tools run; clang for the sanitizer and fuzz builds;
    # the validators, the package tools and lintian for the desktop files and the Debian
    # package, librsvg2-bin to check the icons against their SVG, and a headless Wayland
    # compositor with Qt's Wayland platform for the window tests on Wayland. Packages named
    # without a version, so that each release takes its own (clang 14 or 19).
    packages+=(libgtest-dev locales fonts-noto-cjk fonttools clang libclang-rt-dev
               desktop-file-utils appstream lintian dpkg-dev file librsvg2-bin
               weston qt6-wayland)
    # The Windows build's: mingw-w64, NSIS, Wine, and what builds Qt for Windows.
    source windows/packages.sh
    packages+=("${windows_qt_packages[@]}" "${windows_test_packages[@]}")
fi

if [ "$mode" = test ]; then
    # The Windows build takes longest, above all its Qt the first time (later runs reuse it):
    # start it as soon as Qt's own packages are in, at the lowest priority, so that it takes
    # what the installs, the Linux builds and the tests leave of the processors; its tests run
    # at the end.
    tools/install_missing_packages.sh "${windows_qt_packages[@]}"
    mkdir -p build
    windows_log=build/windows-build.log
    setsid nice -n 19 windows/cross_build.sh test-build > "$windows_log" 2>&1 &
    windows_pid=$!
    trap 'kill -- -"$windows_pid" 2> /dev/null || true' EXIT
fi
tools/install_missing_packages.sh "${packages[@]}"

if [ "$mode" = test ] && ! locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: no German locale; its test is skipped"
fi

if [ "$mode" = play ]; then
    # Only the game: the tests' packages are not needed to play.
    cmake -S . -B build-game -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DBUILD_TOOLS=OFF -DBUILD_BENCHMARKS=OFF
    cmake --build build-game --target spot_the_difference
    exec build-game/app/spot-the-difference
fi

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure

# The same project and tests again, built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, plus a fixed-length run of the fuzz targets; any report fails.
# It also sets another test-option password, so that no test can lean on the default one.
# The tools and benchmarks are left out: no test needs them.
asan_build=build-asan
jobs=$(nproc)
echo "== sanitizer build in $asan_build =="
cmake -S . -B "$asan_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DSANITIZE=ON -DWARNINGS_AS_ERRORS=ON \
    -DTEST_OPTION_PASSWORD=0701 -DBUILD_TOOLS=OFF -DBUILD_BENCHMARKS=OFF
cmake --build "$asan_build" --parallel "$jobs"
ctest --test-dir "$asan_build" --output-on-failure --parallel "$jobs"

# The Windows version: the same core and window tests, cross-built and run under Wine on Qt's
# offscreen platform, and the installer's check.
echo "== Windows build (log: $windows_log) =="
if ! wait "$windows_pid"; then
    tail -n 40 "$windows_log" >&2
    echo "The Windows build failed; its whole log is $windows_log" >&2
    exit 1
fi
grep '^Qt for Windows:' "$windows_log" || true
windows/cross_build.sh test
