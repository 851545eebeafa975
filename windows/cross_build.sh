#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows against the static Qt of windows/build_qt.sh.
#   windows/cross_build.sh package   the installer and the portable zip, in build-windows/
#                                    (workflow preset windows)
#   windows/cross_build.sh test      every core and window test, the command line and the
#                                    installer, run under Wine, in build-windows-test/
#                                    (workflow preset windows-test)
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
    package) preset=windows build=build-windows packages=windows_package_packages ;;
    test) preset=windows-test build=build-windows-test packages=windows_test_packages ;;
    *) echo "usage: $0 package|test" >&2; exit 2 ;;
esac

# Qt first, as it installs its own packages; the presets find it here.
WINDOWS_QT_DIR=$(windows/build_qt.sh | tail -n 1)
export WINDOWS_QT_DIR
source windows/packages.sh
packages="$packages[@]"
tools/install_missing_packages.sh "${!packages}"
tools/qt/run_workflow.sh "$preset" "$build" "$WINDOWS_QT_DIR"
if [ "$preset" = windows ]; then
    ls -l build-windows/*-setup.exe build-windows/*-windows.zip
fi
