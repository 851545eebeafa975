#!/usr/bin/env bash
# Runs a Windows program under Wine (Debian's wine64, 64-bit programs only) in the given Wine
# prefix, which is made on first use. The cross build's tests run through it:
#   windows/run_under_wine.sh PREFIX PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
prefix=$1
shift
wine=/usr/lib/wine/wine64
if [ ! -x "$wine" ]; then
    echo "run_under_wine.sh: no Wine at $wine: install Debian's wine64 package" >&2
    exit 1
fi
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# A test prefix needs no menu entries on the host, no .NET and no Gecko (whose installers
# would be offered for download).
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# Wine keeps the host's QT_ variables from Windows programs, as they are meant for the host's
# Qt, but hands on WINEQT_... as QT_...: so the test's own settings (QT_QPA_PLATFORM,
# QT_SCALE_FACTOR) reach it.
for name in $(compgen -e); do
    [[ $name == QT_* ]] && export "WINE$name=${!name}"
done
# A program started here has no console window, so Qt would send test results and messages to
# the debugger: to the standard streams instead.
export WINEQT_FORCE_STDERR_LOGGING=1
mkdir -p "$(dirname "$prefix")"
# Tests run in parallel: the first makes the prefix while the others wait.
(
    flock 9
    if [ ! -f "$prefix/system.reg" ]; then
        "$wine" wineboot --init > /dev/null 2>&1
        /usr/lib/wine/wineserver64 -w
    fi
) 9> "$prefix.lock"
exec "$wine" "$@"
