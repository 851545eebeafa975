#!/usr/bin/env bash
# Checks an installed tree of the game against the table of what it must hold, and no more:
# every path under the prefix, what `file` says of it (icon sizes included), which files are
# executable, the same id and name in the desktop file, the AppStream data and the icons, the
# release equal to the project version; then both validators on the tree.
#   check_installed_tree.sh ROOT PREFIX BINDIR ID NAME VERSION
set -euo pipefail
root=$1 prefix=$2 bindir=$3 id=$4 name=$5 version=$6
top=$root$prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

# path under the prefix | what `file -b` must say of it
table="$bindir/$name|ELF 64-bit LSB pie executable
share/applications/$id.desktop|Unicode text, UTF-8 text
share/metainfo/$id.metainfo.xml|XML 1.0 document
share/icons/hicolor/scalable/apps/$id.svg|SVG Scalable Vector Graphics image
share/man/man6/$name.6.gz|gzip compressed data, max compression, from Unix
share/doc/$name/copyright|ASCII text
share/doc/$name/changelog.gz|gzip compressed data, max compression, from Unix"
for size in 16 22 24 32 48 64 128 256 512; do
    table+=$'\n'"share/icons/hicolor/${size}x${size}/apps/$id.png|PNG image data, $size x $size,"
done

expected=$(cut -d'|' -f1 <<<"$table" | sed "s|^|$prefix/|" | sort)
actual=$(cd "$root" && find . ! -type d | sed 's|^\.||' | sort)
[ "$actual" = "$expected" ] || fail "installed files differ from the table:
$(diff <(echo "$expected") <(echo "$actual") || true)"

while IFS='|' read -r path kind; do
    said=$(file -b "$top/$path")
    # Neither a name nor a time stamp inside a compressed file.
    [[ "$said" == "$kind"* && "$said" != *"last modified"* ]] || fail "$path: '$said', expected '$kind'"
done <<<"$table"

executables=$(cd "$top" && find . -type f -perm /111 | sed 's|^\./||')
[ "$executables" = "$bindir/$name" ] || fail "executable files: $executables"

desktop=$top/share/applications/$id.desktop
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Icon)" = "$id" ] || fail "Icon=$(key Icon), expected $id"
[ "$(key StartupWMClass)" = "$name" ] || fail "StartupWMClass=$(key StartupWMClass), expected $name"
[ "$(key Exec)" = "$prefix/$bindir/$name" ] || fail "Exec=$(key Exec)"
[ "$(key TryExec)" = "$prefix/$bindir/$name" ] || fail "TryExec=$(key TryExec)"

metainfo=$top/share/metainfo/$id.metainfo.xml
tag() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo" | head -n 1; }
[ "$(tag id)" = "$id" ] || fail "AppStream id $(tag id), expected $id"
[ "$(tag launchable)" = "$id.desktop" ] || fail "launchable $(tag launchable)"
[ "$(tag binary)" = "$name" ] || fail "provided binary $(tag binary)"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$release" = "$version" ] || fail "newest AppStream release $release, project version $version"
changelog=$(gzip -dc "$top/share/doc/$name/changelog.gz" | sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p')
[ "$changelog" = "$version" ] || fail "newest changelog entry $changelog, project version $version"

# desktop-file-validate exits 0 on some errors: any error or warning line fails.
report=$(desktop-file-validate "$desktop" 2>&1 || true)
[ -z "$report" ] || fail "desktop-file-validate: $report"
# validate-tree wants the tree at usr/: the prefix may be elsewhere.
view=$(mktemp -d)
trap 'rm -rf "$view"' EXIT
ln -s "$top" "$view/usr"
"$(dirname "$0")/appstream_check.sh" validate-tree "$view" || fail "appstreamcli validate-tree"
echo "installed tree matches: $(wc -l <<<"$expected") files"
