#!/usr/bin/env bash
# Builds the Debian package of the game from this source tree:
#   desktop/make_package.sh [build folder]      (default build-package)
# Installs the Debian packages it needs (apt-get as root, sudo otherwise), configures a release
# build for /usr with the executable in /usr/games and Debian's hardening flags, builds it and
# runs cpack. The last line printed is the path of the .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev dpkg-dev file)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# CMake reads CXXFLAGS and LDFLAGS from the environment, but not CPPFLAGS.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DBUILD_TESTING=OFF -DBUILD_TOOLS=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/*.deb
