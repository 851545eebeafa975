#!/usr/bin/env bash
# The command line: --help and --version print and exit 0, a usage error prints to stderr and
# exits 2, all without a display; and the toolkit's own options reach the toolkit. The same
# cases for every build, the Windows one run under Wine.
#   command_line_test.sh NAME VERSION OFFSCREEN COMMAND...
# OFFSCREEN: yes where the program has Qt's offscreen platform; COMMAND starts the game (a
# runner first, where there is one).
set -uo pipefail
name=$1 version=$2 offscreen=$3
game=("${@:4}")
failures=0
stdout_file=$(mktemp)
stderr_file=$(mktemp)
trap 'rm -f "$stdout_file" "$stderr_file"' EXIT

# arguments | exit status | text on stdout | text on stderr (a part of it; empty: nothing)
cases="--help|0|Usage: $name [options]|
-h|0|-v, --version|
--version|0|$name $version|
-v|0|$name $version|
--fullscreen|2||$name: Unknown option 'fullscreen'.
-x|2||Try '$name --help' for more information.
level2|2||unexpected argument 'level2'
-platform|2||Missing value after '-platform'."

while IFS='|' read -r args want_status want_out want_err; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${game[@]}" $args >"$stdout_file" 2>"$stderr_file"
    status=$?
    # A Windows program ends its lines with a carriage return too.
    out=$(tr -d '\r' <"$stdout_file")
    err=$(tr -d '\r' <"$stderr_file")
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

# A line feed in an argument does not split the message: control characters are shown as \xNN.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${game[@]}" $'level\n2' >/dev/null 2>"$stderr_file"
status=$?
err=$(tr -d '\r' <"$stderr_file")
if [ "$status" != 2 ] || [ "$err" != "$name: unexpected argument 'level\x0a2'; the game takes none.
Try '$name --help' for more information." ]; then
    echo "FAIL: $name \$'level\\n2': status $status (want 2), stderr: $err"
    failures=$((failures + 1))
fi

# The toolkit's options are not usage errors. Where the program has Qt's offscreen platform,
# -platform picks it over the environment's unreachable X display, so the game runs until it is
# stopped (status 124 from timeout); the Windows program has its own platform only, and the
# options go before --version there.
if [ "$offscreen" = yes ]; then
    DISPLAY=:9999 QT_QPA_PLATFORM=xcb timeout 3 "${game[@]}" -platform offscreen -style fusion -reverse 2>/dev/null
    status=$? want=124
else
    "${game[@]}" -style fusion -reverse --version >/dev/null 2>&1
    status=$? want=0
fi
if [ "$status" != "$want" ]; then
    echo "FAIL: $name with the toolkit's options: status $status (want $want)"
    failures=$((failures + 1))
fi

[ "$failures" = 0 ] && echo "command line: all cases pass"
exit $((failures > 0))
