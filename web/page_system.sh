# Sourced by the browser build's scripts. The page is built with Debian 13's Qt (6.8) and
# emscripten on every machine: on Debian 13 itself, elsewhere in a Debian 13 system that
# tools/debian_system.sh makes once beside the cache (see web/README.md for why).
page_release=trixie

# On the page's release, returns; elsewhere installs PACKAGE... in the page's system and runs
# COMMAND... there instead of the rest of the calling script.
#   run_in_page_system PACKAGE... -- COMMAND...
run_in_page_system() {
    local codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ "$codename" = "$page_release" ] && return 0
    local packages=()
    while [ "$1" != -- ]; do
        packages+=("$1")
        shift
    done
    shift
    local system=$platform_dir/../tools/debian_system.sh
    "$system" "$page_release" install "${packages[@]}" >&2
    exec "$system" "$page_release" run "$@"
}
