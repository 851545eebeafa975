#!/usr/bin/env bash
# Builds the static Qt for 64-bit Windows (or reuses it, or unpacks a prebuilt one: see
# tools/qt/build_static_qt.sh) and prints its folder on its last line.
#   windows/build_qt.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/packages.sh"
"$here/../tools/install_missing_packages.sh" "${windows_qt_packages[@]}" >&2
exec "$here/../tools/qt/build_static_qt.sh" mingw "$here/mingw-w64-x86_64.cmake" "$here/qt-options.cmake"
