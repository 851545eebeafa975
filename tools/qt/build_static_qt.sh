#!/usr/bin/env bash
# Builds a static Qt for another platform from Debian's source of the host's own Qt version (so
# that the host's moc, rcc and uic match it), trimmed to what the game uses, into a cache folder
# outside the clone, and prints that folder's path on its last line:
#   tools/qt/build_static_qt.sh NAME TOOLCHAIN_FILE OPTIONS_FILE [KEY_TEXT]
# NAME names the platform in the folder's name (mingw, wasm); OPTIONS_FILE is a CMake initial
# cache of the platform's own options, read after trimmed-features.cmake, and followed by
# OPTIONS_FILE's name with the Qt version's major and minor before .cmake (qt-options-6.8.cmake)
# where one version needs options of its own; KEY_TEXT is anything else the build depends on (a
# compiler's version). Patches to that version's source lie beside OPTIONS_FILE in a folder
# named like it, with the version (qt-patches-6.8/*.patch), each saying why at its top; they
# are applied to Debian's source with patch -p1. The folder's name ends in a hash of the Qt
# version, the option files, the patches, the toolchain file and KEY_TEXT, so that any change
# gives another folder. In order, the script:
#   1. reuses the folder if a finished build is there;
#   2. unpacks <folder name>.tar.xz from QT_PREBUILT_DIR if that folder has it (such archives
#      are made by tools/qt/make_prebuilt_archive.sh);
#   3. builds from source, fetched from the archives this machine's apt lists (nothing else is
#      downloaded).
# The caller installs the packages the build needs first.
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 NAME TOOLCHAIN_FILE OPTIONS_FILE [KEY_TEXT]" >&2; exit 2; }
name=$1 toolchain=$2 platform_options=$3 key_text=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
features=$here/trimmed-features.cmake

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
upstream=${version%%+*}
options=("$features" "$platform_options")
major_minor=$(echo "$upstream" | cut -d. -f1,2)
version_options=${platform_options%.cmake}-$major_minor.cmake
[ -f "$version_options" ] && options+=("$version_options")
patches=()
for patch in "$(dirname "$platform_options")/qt-patches-$major_minor"/*.patch; do
    [ -f "$patch" ] && patches+=("$patch")
done
key=$( (echo "$version"; cat "${options[@]}" "${patches[@]}" "$toolchain"; echo "$key_text") | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/spot-the-difference
folder_name=qt-$upstream-$name-$key
prefix=$cache/$folder_name

# One build of a folder at a time: a second call (the test command starts the build early in
# the background) waits for the first, then reuses what it built.
mkdir -p "$cache"
exec 9> "$cache/$folder_name.lock"
flock 9

if [ -f "$prefix/.complete" ]; then
    echo "Qt for $name: reusing $prefix" >&2
    echo "$prefix"
    exit 0
fi

archive=${QT_PREBUILT_DIR:+$QT_PREBUILT_DIR/$folder_name.tar.xz}
if [ -n "$archive" ] && [ -f "$archive" ]; then
    rm -rf "$prefix"
    tar -C "$cache" -xJf "$archive"
    [ -f "$prefix/.complete" ] || { echo "$archive holds no finished $folder_name" >&2; exit 1; }
    echo "Qt for $name: unpacked $archive into $prefix" >&2
    echo "$prefix"
    exit 0
fi

start=$(date +%s)
work=$cache/qt-build-$name-$key
rm -rf "$work" "$prefix"
src=$("$here/../fetch_debian_source.sh" "qt6-base=$version" "$work" | tail -n 1)
for patch in "${patches[@]}"; do
    echo "Qt for $name: applying $(basename "$patch")" >&2
    patch -d "$src" -p1 --forward --quiet < "$patch"
done

cmake -S "$src" -B "$work/build" -G Ninja -Wno-dev \
    "${options[@]/#/-C}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" >&2
cmake --build "$work/build" --parallel "$(nproc)" >&2
cmake --install "$work/build" >&2
touch "$prefix/.complete"
# What each step of the build took, for whoever trims it further.
cp "$work/build/.ninja_log" "$cache/$folder_name.ninja_log"
rm -rf "$work"
echo "Qt for $name: built $upstream in $(( ($(date +%s) - start) / 60 )) min into $prefix" >&2
echo "$prefix"
