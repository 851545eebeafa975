#!/usr/bin/env bash
# The command line: --help and --version print and exit 0, a usage error prints to stderr and
# exits 2, all without a display; with no display at all the game says so in one line and exits
# 1 rather than letting the window system abort it; and the toolkit's own options reach the
# toolkit.
#   command_line_test.sh EXECUTABLE NAME VERSION
set -uo pipefail
exe=$1 name=$2 version=$3
failures=0

# arguments | exit status | text on stdout | text on stderr (a part of it; empty: nothing)
cases="--help|0|Usage: $name [options]|
-h|0|-v, --version|
--version|0|$name $version|
-v|0|$name $version|
--fullscreen|2||$name: Unknown option 'fullscreen'.
-x|2||Try '$name --help' for more information.
level2|2||unexpected argument 'level2'
-platform|2||Missing value after '-platform'.
|1||$name: the game needs a graphical display"

while IFS='|' read -r args want_status want_out want_err; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" $args 2>/tmp/command_line_test.$$)
    status=$?
    err=$(cat /tmp/command_line_test.$$)
    ok=1
    [ "$status" = "$want_status" ] || ok=0
    if [ -n "$want_out" ]; then [[ "$out" == *"$want_out"* ]] || ok=0; else [ -z "$out" ] || ok=0; fi
    if [ -n "$want_err" ]; then [[ "$err" == *"$want_err"* ]] || ok=0; else [ -z "$err" ] || ok=0; fi
    [ "$(printf '%s\n' "$err" | wc -l)" -le 2 ] || ok=0  # a message and at most a hint
    if [ "$ok" = 0 ]; then
        echo "FAIL: $name $args: status $status (want $want_status)"
        echo "  stdout: $out"
        echo "  stderr: $err"
        failures=$((failures + 1))
    fi
done <<<"$cases"
rm -f /tmp/command_line_test.$$

# A line feed in an argument does not split the message: control characters are shown as \xNN.
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" $'level\n2' 2>&1 >/dev/null)
status=$?
if [ "$status" != 2 ] || [ "$err" != "$name: unexpected argument 'level\x0a2'; the game takes none.
Try '$name --help' for more information." ]; then
    echo "FAIL: $name \$'level\\n2': status $status (want 2), stderr: $err"
    failures=$((failures + 1))
fi

# The toolkit's options are not usage errors: -platform picks offscreen over the environment's
# unreachable X display, so the game runs until it is stopped (status 124 from timeout).
DISPLAY=:9999 QT_QPA_PLATFORM=xcb timeout 3 "$exe" -platform offscreen -style fusion -reverse 2>/dev/null
status=$?
if [ "$status" != 124 ]; then
    echo "FAIL: $name -platform offscreen -style fusion -reverse: status $status, expected the game to run"
    failures=$((failures + 1))
fi

[ "$failures" = 0 ] && echo "command line: all cases pass"
exit $((failures > 0))
