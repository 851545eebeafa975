#!/usr/bin/env bash
# Builds the game for another platform against that platform's static Qt, as the platform's
# folder describes it (PLATFORM/build_settings.sh: the Qt, the Debian packages of each step, and
# each mode's workflow preset and build folder):
#   tools/qt/cross_build.sh PLATFORM qt     the platform's Qt, built once (tools/qt/build_static_qt.sh);
#                                           prints its folder on its last line
#   tools/qt/cross_build.sh PLATFORM MODE   installs what the mode needs, builds the Qt, then runs
#                                           the mode's workflow preset against it
# The platforms' own scripts (windows/build.sh, web/build.sh) call it.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"
[ $# -eq 2 ] || { echo "usage: $0 PLATFORM qt|MODE" >&2; exit 2; }
platform=$1 mode=$2
platform_dir=$top/$platform
cross_build=$top/tools/qt/cross_build.sh
# shellcheck source=/dev/null
source "$platform_dir/build_settings.sh"
if [ "$mode" = qt ]; then
    mode_packages=()
elif declare -p "${mode}_preset" > /dev/null 2>&1; then
    declare -n mode_preset="${mode}_preset" mode_folder="${mode}_folder" mode_packages="${mode}_packages"
else
    echo "usage: $platform/build.sh qt|$modes" >&2
    exit 2
fi

# The platform's own first step, where it has one (the browser's: its Debian 13 system and its
# compiler).
if declare -F prepare > /dev/null; then
    prepare
fi
tools/install_missing_packages.sh "${qt_packages[@]}" >&2
qt=$(tools/qt/build_static_qt.sh "$qt_name" "$qt_toolchain" "$qt_options" "$qt_key_text" | tail -n 1)
if [ "$mode" = qt ]; then
    echo "$qt"
    exit 0
fi

tools/install_missing_packages.sh "${mode_packages[@]}"
# What the mode leaves running, stopped however its workflow ends.
if declare -F "${mode}_stop" > /dev/null; then
    trap "${mode}_stop" EXIT
fi
# The presets find the Qt through this variable.
export "$qt_variable=$qt"
tools/qt/run_workflow.sh "$mode_preset" "$mode_folder" "$qt"
if declare -F "${mode}_done" > /dev/null; then
    "${mode}_done"
fi
