#!/usr/bin/env bash
# Fetches and unpacks a Debian source package from the archives that this machine's apt already
# lists, and prints the unpacked folder's path on its last line:
#   tools/fetch_debian_source.sh PACKAGE[=VERSION] FOLDER
# The system's apt configuration is read, never changed: apt keeps what it fetches here in a
# state of its own under FOLDER. It reads the system's sources itself, in whichever file and
# format they are listed (an archive listed twice counts once), and is only asked to fetch each
# one's source index as well. Copying the lines as deb-src twins instead would make apt refuse
# a machine whose two copies of one archive differ in an option such as Signed-By.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 PACKAGE[=VERSION] FOLDER" >&2; exit 2; }
request=$1 folder=$2
package=${request%%=*}

state=$folder/apt-state
mkdir -p "$state/lists/partial" "$state/cache/archives/partial"
conf=$state/apt.conf
{
    echo "Dir::State::Lists \"$state/lists\";"
    echo "Dir::Cache \"$state/cache\";"
    # Fetched as root, apt would warn that its sandbox user cannot write here.
    echo 'APT::Sandbox::User "root";'
    # Only source indexes: turn off every index apt would fetch for a binary archive (Packages,
    # Translations and whatever else the machine's apt.conf.d adds)...
    apt-config dump Acquire::IndexTargets::deb \
        | sed -n 's/^Acquire::IndexTargets::deb::\([^:]*\)::MetaKey .*/\1/p' \
        | while read -r target; do
              echo "Acquire::IndexTargets::deb::$target::DefaultEnabled \"false\";"
          done
    # ...and add the one a deb-src line would fetch. Its name must be Sources: apt reads the
    # files of a target by that name as source records. Optional: an archive of another project
    # may publish no sources.
    cat <<'CONF'
Acquire::IndexTargets::deb::Sources {
    MetaKey "$(COMPONENT)/source/Sources";
    ShortDescription "Sources";
    Description "$(RELEASE)/$(COMPONENT) Sources";
    flatMetaKey "Sources";
    flatDescription "$(RELEASE) Sources";
    Optional "true";
};
CONF
} > "$conf"

# A configuration file named with -c is read after the system's, so these settings win.
apt-get -c "$conf" update -qq >&2
mkdir -p "$folder/source"
(cd "$folder/source" && apt-get -c "$conf" source -qq "$request" >&2)
unpacked=$(find "$folder/source" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)
[ -n "$unpacked" ] || { echo "$0: $request was fetched but not unpacked" >&2; exit 1; }
echo "$unpacked"
