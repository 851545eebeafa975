#!/usr/bin/env bash
# Packs a Qt that tools/qt/build_static_qt.sh installed as the archive that it looks for in
# QT_PREBUILT_DIR, <folder name>.tar.xz, so that another machine (a CI cache) unpacks it instead
# of building it:
#   tools/qt/make_prebuilt_archive.sh QT_FOLDER [TARGET_FOLDER]   (default: the current folder)
# e.g. tools/qt/make_prebuilt_archive.sh "$(windows/build.sh qt | tail -n 1)" ../shared/prebuilt
# Prints the archive's path.
set -euo pipefail
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 QT_FOLDER [TARGET_FOLDER]" >&2; exit 2; }
qt=$(realpath "$1")
target=${2:-.}
[ -f "$qt/.complete" ] || { echo "$0: $qt is not a finished Qt build" >&2; exit 1; }
mkdir -p "$target"
archive=$(realpath "$target")/$(basename "$qt").tar.xz
# Written under a temporary name, so that a build never unpacks half an archive.
tar -C "$(dirname "$qt")" -cf - "$(basename "$qt")" | xz -T0 -6 > "$archive.part"
mv "$archive.part" "$archive"
echo "$archive"
