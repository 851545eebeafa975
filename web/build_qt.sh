#!/usr/bin/env bash
# Builds the static Qt for WebAssembly with Debian's emscripten (or reuses it, or unpacks a
# prebuilt one: see tools/qt/build_static_qt.sh) and prints its folder on its last line.
#   web/build_qt.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/packages.sh"
"$here/../tools/install_missing_packages.sh" "${web_qt_packages[@]}" >&2
source "$here/emsdk_env.sh"
# The compiler's version is part of the folder's key: another emscripten, another Qt.
exec "$here/../tools/qt/build_static_qt.sh" wasm \
    "$EMSDK/upstream/emscripten/cmake/Modules/Platform/Emscripten.cmake" "$here/qt-options.cmake" \
    "emscripten $emscripten_version"
