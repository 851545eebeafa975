#!/usr/bin/env bash
# Installs those of the given Debian packages that are not installed yet, with apt-get as root
# and through sudo otherwise. Used by quickstart.sh and desktop/make_package.sh.
#   tools/install_missing_packages.sh PACKAGE...
set -euo pipefail
missing_packages() {
    missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
}
missing_packages "$@"
[ ${#missing[@]} -gt 0 ] || exit 0
# The test command builds Qt for Windows while it installs the rest, and apt-get fails at once
# when another apt-get holds dpkg's lock: two calls take turns, and the second looks again.
exec 9< "$0"
flock 9
missing_packages "$@"
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
