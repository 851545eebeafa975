#!/usr/bin/env bash
# Runs a workflow preset of a cross build against its static Qt, afresh when its build folder was
# configured against another Qt folder: CMake keeps the toolchain of a folder's first configure
# and the Qt packages it found, so a rebuilt Qt (new options, new patches) would otherwise never
# reach that folder.
#   tools/qt/run_workflow.sh PRESET BUILD_FOLDER QT_FOLDER
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 PRESET BUILD_FOLDER QT_FOLDER" >&2; exit 2; }
preset=$1 build=$2 qt=$3
fresh=()
cache=$build/CMakeCache.txt
if [ -f "$cache" ] && ! grep -q "^Qt6_DIR:PATH=$qt/" "$cache"; then
    echo "$build was configured against another Qt: configuring it afresh" >&2
    fresh=(--fresh)
fi
exec cmake --workflow --preset "$preset" "${fresh[@]}"
