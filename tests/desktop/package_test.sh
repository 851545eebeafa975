#!/usr/bin/env bash
# The Debian package made by desktop/make_package.sh: its control fields, its files (the table
# of check_installed_tree.sh under /usr with the game in /usr/games, the binary stripped), and
# lintian with no error or warning. Its build folder is kept in WORK_DIR between runs.
#   package_test.sh SOURCE_DIR WORK_DIR ID NAME VERSION
set -euo pipefail
source_dir=$1 work=$2 id=$3 name=$4 version=$5
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -f "$work"/build/*.deb
deb=$("$source_dir/desktop/make_package.sh" "$work/build" | tail -n 1)
[ "$(basename "$deb")" = "${name}_${version}_$(dpkg --print-architecture).deb" ] || fail "package file $deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$name" ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"
# Found by dpkg-shlibdeps from the binary, with versions.
[[ "$(field Depends)" == *"libqt6widgets6 (>= "* ]] || fail "Depends: $(field Depends)"
[ "$(field Description | wc -l)" -ge 5 ] || fail "no extended description"

root=$work/root
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
tree_report=$("$(dirname "$0")/check_installed_tree.sh" "$root" /usr games "$id" "$name" "$version")
echo "$tree_report"
[[ "$(file -b "$root/usr/games/$name")" == *", stripped" ]] || fail "binary not stripped"

# Lintian runs appstreamcli validate-tree too and warns at any warning of it. Where the AppStream
# check above accepted url-homepage-missing as its one issue (AppStream 1.0, Debian 13: the
# project has no public home page yet), that warning of lintian's is that one and is let pass.
suppress=()
if grep -q '^accepted .*: warning url-homepage-missing$' <<<"$tree_report"; then
    suppress=(--suppress-tags appstream-metadata-validation-failed)
fi
# Info and pedantic hints are shown, not failed on.
status=0
report=$(lintian --fail-on error,warning --display-info --pedantic "${suppress[@]}" "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"
echo "lintian: no error or warning on $(basename "$deb")"
