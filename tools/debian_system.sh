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

# COMMAND in the system, as USER[:GROUP], with the folders the builds share mounted: as root,
# through the hidden action "mounted" below, in a mount namespace of its own where the machine
# gives one. Inside another chroot (a CI run in one) it cannot, as that chroot's root is no
# mount point; there the mounts are made beside the machine's own, one run at a time, and taken
# down again when the command ends, however it ends.
enter() {
    local user=$1
    shift
    # The home folder too: the caller's programs write there (caches, a browser's settings).
    local shared=("$top" "$HOME")
    case $cache/ in "$HOME"/*) ;; *) shared+=("$cache") ;; esac
    [ -n "${QT_PREBUILT_DIR:-}" ] && [ -d "$QT_PREBUILT_DIR" ] && shared+=("$QT_PREBUILT_DIR")
    local namespace=(env ONE_RUN_AT_A_TIME=1)
    if $sudo unshare --mount --propagation private true 2> /dev/null; then
        namespace=(unshare --mount --propagation private)
    fi
    $sudo env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$HOME" ${XDG_CACHE_HOME:+XDG_CACHE_HOME="$XDG_CACHE_HOME"} \
        "${namespace[@]}" bash "$here/debian_system.sh" "$release" mounted "$user" "$PWD" \
        "${#shared[@]}" "${shared[@]}" /usr/bin/env "${environment[@]}" "$@"
}

# As root: mounts what the system needs and the shared folders, runs the command there, and
# takes every mount down again.
#   mounted USER FOLDER COUNT SHARED_FOLDER... COMMAND...
mounted() {
    local user=$1 folder=$2 count=$3
    shift 3
    mounts=()  # global: the trap runs when the script ends
    unmount() {
        local i
        for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
            umount --recursive --lazy "${mounts[$i]}" 2> /dev/null || true
        done
    }
    trap unmount EXIT
    trap 'exit 130' INT TERM
    if [ -n "${ONE_RUN_AT_A_TIME:-}" ]; then
        exec 7> "$cache/debian-$release.mounts.lock"
        flock 7
        # What a run killed before it could take its mounts down left behind.
        awk -v under="$system/" 'index($5, under) == 1 { print $5 }' /proc/self/mountinfo | sort -r \
            | while read -r left; do umount --lazy "$left" 2> /dev/null || true; done
    fi
    # A /dev of its own with just the devices the builds and the browser open, each bound on
    # its own: a mount left behind by a killed run is then nothing that a later rm -rf of the
    # system could reach through to the machine's devices.
    mount -t tmpfs -o mode=755 dev "$system/dev" && mounts+=("$system/dev")
    mkdir -m 1777 "$system/dev/shm"
    ln -s /proc/self/fd "$system/dev/fd"
    local device
    for device in null zero full random urandom tty; do
        [ -e "/dev/$device" ] || continue
        touch "$system/dev/$device"
        mount --bind "/dev/$device" "$system/dev/$device"
    done
    mount -t proc proc "$system/proc" && mounts+=("$system/proc")
    # Only what a browser may read there: not every machine lets a chroot mount it.
    mount -t sysfs sysfs "$system/sys" 2> /dev/null && mounts+=("$system/sys")
    mount -t tmpfs tmpfs "$system/tmp" && mounts+=("$system/tmp")
    cp /etc/resolv.conf "$system/etc/resolv.conf"
    local i
    for ((i = 0; i < count; i++)); do
        mkdir -p "$system$1"
        mount --bind "$1" "$system$1" && mounts+=("$system$1")
        shift
    done
    chroot --userspec="$user" "$system" /usr/bin/env -C "$folder" "$@"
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
    mounted)
        [ "$(id -u)" -eq 0 ] || { echo "$0: mounted is for root" >&2; exit 2; }
        mounted "$@"
        ;;
    *)
        echo "$0: unknown action $action" >&2
        exit 2
        ;;
esac
