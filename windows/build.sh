#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows (windows/build_settings.sh says how):
#   windows/build.sh package   the installer and the portable zip, in build-windows/ (preset windows)
#   windows/build.sh test      every core and window test, the command line and the installer,
#                              run under Wine, in build-windows-test/ (preset windows-test)
#   windows/build.sh qt        the static Qt for Windows alone; prints its folder
exec "$(dirname "$0")/../tools/qt/cross_build.sh" windows "${1:-}"
