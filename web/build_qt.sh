#!/usr/bin/env bash
# Builds the static Qt for WebAssembly with Debian's emscripten (or reuses it, or unpacks a
# prebuilt one: see tools/qt/build_static_qt.sh) and prints its folder on its last line.
#   web/build_qt.sh
set -euo pipefail
web_dir=$(cd "$(dirname "$0")" && pwd)
source "$web_dir/packages.sh"
source "$web_dir/page_system.sh"
run_in_page_system "${web_qt_packages[@]}" -- "$web_dir/build_qt.sh"
"$web_dir/../tools/install_missing_packages.sh" "${web_qt_packages[@]}" >&2
source "$web_dir/emsdk_env.sh"
# The compiler's version is part of the folder's key: another emscripten, another Qt.
exec "$web_dir/../tools/qt/build_static_qt.sh" wasm \
    "$EMSDK/upstream/emscripten/cmake/Modules/Platform/Emscripten.cmake" "$web_dir/qt-options.cmake" \
    "emscripten $emscripten_version"
