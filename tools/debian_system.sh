#!/usr/bin/env bash
# A Debian system of another release beside this one, for a build that needs that release's
# packages (the page is built with Debian 13's Qt and emscripten on every machine). It is made
# once with debootstrap, from the Debian mirror this machine's apt already uses, into the cache
# folder, and reused; making it and entering it need root (sudo otherwise).
#   tools/debian_system.sh RELEASE install PACKAGE...   makes the system if need be, then
#                                                      installs the packages it lacks
#   tools/debian_system.sh RELEASE run COMMAND...       runs COMMAND in it as the caller, in the
#                                                      current folder, with this clone, the home
#                                                      and cache folders and QT_PREBUILT_DIR at
#                                                      their own paths
# The mounts are private to the command and go with it.
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 RELEASE install PACKAGE... | RELEASE run COMMAND..." >&2; exit 2; }
release=$1 action=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/spot-the-difference
system=$cache/debian-$release
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# The URI of the Debian archive, or of its security archive, as this machine's apt lists it.
mirror_of() {
    local label=$1
    apt-cache policy | awk -v label="l=$label," '
        /^ *[0-9]+ (https?|file):/ { uri = $2 }
        /^ *release / && index($0, label) && index($0, "o=Debian,") { print uri; exit }'
}

make_system() {
    mkdir -p "$cache"
    exec 8> "$cache/debian-$release.lock"
    flock 8
    [ -f "$system/.complete" ] && return
    local mirror security
    mirror=$(mirror_of Debian)
    security=$(mirror_of Debian-Security)
    [ -n "$mirror" ] || { echo "$0: apt lists no Debian archive to make $release from" >&2; exit 1; }
    [ -n "$security" ] || security=${mirror%/debian}/debian-security
    "$here/install_missing_packages.sh" debootstrap >&2
    echo "Debian $release: making the system in $system (once)" >&2
    $sudo rm -rf "$system"
    $sudo debootstrap --variant=minbase "$release" "$system" "$mirror" > "$cache/debian-$release.log" 2>&1 \
        || { echo "$0: debootstrap failed; see $cache/debian-$release.log" >&2; exit 1; }
    $sudo rm -f "$system/etc/apt/sources.list"
    $sudo tee "$system/etc/apt/sources.list.d/debian.sources" > /dev/null <<SOURCES
Types: deb
URIs: $mirror
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $security
Suites: $release-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    $sudo touch "$system/.complete"
}

# COMMAND in the system, as USER[:GROUP], with the folders the builds share mounted.
enter() {
    local user=$1
    shift
    # The home folder too: the caller's programs write there (caches, a browser's settings).
    local shared=("$top" "$HOME")
    case $cache/ in "$HOME"/*) ;; *) shared+=("$cache") ;; esac
    [ -n "${QT_PREBUILT_DIR:-}" ] && [ -d "$QT_PREBUILT_DIR" ] && shared+=("$QT_PREBUILT_DIR")
    # Mount, chroot and run: one script, in a mount namespace of its own.
    # shellcheck disable=SC2016
    $sudo env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin unshare --mount --propagation private \
        bash -c '
            set -eu
            system=$1 user=$2 folder=$3 count=$4
            shift 4
            mount --rbind /dev "$system/dev"
            mount -t proc proc "$system/proc"
            mount -t sysfs sysfs "$system/sys" 2> /dev/null || true  # only what a browser may read there
            mount -t tmpfs tmpfs "$system/tmp"
            cp /etc/resolv.conf "$system/etc/resolv.conf"
            for ((i = 0; i < count; i++)); do
                mkdir -p "$system$1"
                mount --bind "$1" "$system$1"
                shift
            done
            exec chroot --userspec="$user" "$system" /usr/bin/env -C "$folder" "$@"
        ' bash "$system" "$user" "$PWD" "${#shared[@]}" "${shared[@]}" \
        /usr/bin/env "${environment[@]}" "$@"
}

# What the command keeps of the caller's environment: the settings the builds and tests read.
environment=(PATH=/usr/local/bin:/usr/bin:/bin HOME="$HOME" LANG=C.UTF-8)
for name in XDG_CACHE_HOME QT_PREBUILT_DIR CTEST_PARALLEL_LEVEL CI WEB_PORT TERM; do
    [ -n "${!name+set}" ] && environment+=("$name=${!name}")
done

case $action in
    install)
        make_system
        # install_missing_packages.sh runs apt-get as root in there; the packages it fetched
        # are not kept (the system is copied whole where a machine's cache is).
        enter 0:0 bash -c '"$0" "$@" && apt-get clean' "$here/install_missing_packages.sh" "$@"
        ;;
    run)
        [ -f "$system/.complete" ] || make_system
        enter "$(id -u):$(id -g)" "$@"
        ;;
    *)
        echo "$0: unknown action $action" >&2
        exit 2
        ;;
esac
