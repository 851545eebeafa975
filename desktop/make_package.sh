#!/usr/bin/env bash
# Builds the Debian package of the game from this source tree:
#   desktop/make_package.sh [build folder]      (default build-package)
# Installs the Debian packages it needs (apt-get as root, sudo otherwise), then configures,
# builds and packs by the presets named package (CMakePresets.json: a release for /usr with the
# executable in /usr/games), with Debian's hardening flags, which a preset cannot hold as they
# differ between releases. The last line printed is the path of the .deb.
set -euo pipefail
build=$(realpath -m "${1:-$(dirname "$0")/../build-package}")
cd "$(dirname "$0")/.."

source desktop/packages.sh
tools/install_missing_packages.sh "${desktop_package_packages[@]}"

# CMake reads CXXFLAGS and LDFLAGS from the environment, but not CPPFLAGS.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"

cmake --preset package -B "$build" >/dev/null
cmake --build "$build"
(cd "$build" && cpack >/dev/null)
ls "$build"/*.deb
