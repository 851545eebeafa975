#!/usr/bin/env bash
# The Qt builds for other platforms fetch Debian's source of Qt through fetch_debian_source.sh:
# it must work on a machine whose apt lists one archive twice, once in each format and only
# one of them with Signed-By, which apt itself accepts with a warning (copying such lines as
# deb-src twins makes apt refuse them). Fetches a small source package from the machine's own
# Debian archive, listed that way in a private apt configuration: hostname's, small and in every
# release. (The mirror here holds only part of the archive's source files; base-files' and GNU
# hello's are among those missing for Debian 13, hostname's are there for both releases.)
#   fetch_debian_source_test.sh SCRIPT
set -euo pipefail
script=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The machine's first Debian archive, as apt reads it.
read -r uri suite component < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Created-By: Packages' 'Origin: Debian' | head -n 1) || true
[ -n "${uri:-}" ] || fail "apt lists no Debian archive on this machine"

mkdir -p "$work/etc/sources.list.d"
echo "deb $uri $suite $component" > "$work/etc/sources.list"
cat > "$work/etc/sources.list.d/debian.sources" <<SOURCES
Types: deb
URIs: $uri
Suites: $suite
Components: $component
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
cat > "$work/apt.conf" <<CONF
Dir::Etc::SourceList "$work/etc/sources.list";
Dir::Etc::SourceParts "$work/etc/sources.list.d";
CONF
export APT_CONFIG=$work/apt.conf

echo "-- apt lists $uri $suite $component twice:"
apt-config dump Dir::Etc::SourceList Dir::Etc::SourceParts
folder=$("$script" hostname "$work/fetched" | tail -n 1)
[ -f "$folder/debian/control" ] || fail "no unpacked source at '$folder'"
echo "fetched and unpacked $(basename "$folder")"
