#!/usr/bin/env bash
# Builds the Debian package of the game from this source tree:
#   desktop/make_package.sh [build folder]      (default build-package)
# Installs the Debian packages it needs (apt-get as root, sudo otherwise), configures a release
# build for /usr with the executable in /usr/games and Debian's hardening flags, builds it and
# runs cpack. The last line printed is the path of the .deb.
set -euo pipefail
build=$(realpath -m "${1:-$(dirname "$0")/../build-package}")
cd "$(dirname "$0")/.."

tools/install_missing_packages.sh cmake ninja-build g++ qt6-base-dev libgl-dev dpkg-dev file

# CMake reads CXXFLAGS and LDFLAGS from the environment, but not CPPFLAGS.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DBUILD_TESTING=OFF -DBUILD_TOOLS=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/*.deb
