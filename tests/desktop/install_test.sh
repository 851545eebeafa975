#!/usr/bin/env bash
# `cmake --install` of this build into a staging folder writes exactly the table of
# check_installed_tree.sh, all of it under the configured prefix.
#   install_test.sh BUILD_DIR PREFIX BINDIR ID NAME VERSION
set -euo pipefail
build=$1
shift
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" >/dev/null
"$(dirname "$0")/check_installed_tree.sh" "$stage" "$@"
