#!/usr/bin/env bash
# Seeded random command lines and environments: the toolkit's own options with good, bad,
# missing, long and non-UTF-8 values, in every spelling (-name value, --name value,
# -name=value, --name=value), mixed with unknown options and arguments, with and without
# DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM and XDG_RUNTIME_DIR. Every start ends by itself with
# status 0, 1 or 2, or runs the game until timeout stops it (124); never by a signal. An end
# with 1 or 2 says why in one line of the program's own (a usage error adds a hint), so a
# sanitizer's report, which also ends with 1, does not pass for one.
#   random_command_line_test.sh EXECUTABLE NAME
# RANDOM_COMMAND_LINE_SEED (default 1) and RANDOM_COMMAND_LINE_COUNT (default 150) choose the
# lines; the same seed makes the same lines.
set -uo pipefail
exe=$1 name=$2
seed=${RANDOM_COMMAND_LINE_SEED:-1}
count=${RANDOM_COMMAND_LINE_COUNT:-150}
echo "random command lines: seed $seed, $count lines"

. "$(dirname "$0")/start_scratch.sh"  # runtime_dir, out, err, x

# A generator of its own (not bash's RANDOM, whose sequence bash versions may change).
state=$seed
random_below() {  # sets r to a number in [0, $1)
    state=$(((state * 1103515245 + 12345) % 2147483648))
    r=$(((state / 65536) % $1))
}
pick() {  # sets picked to one of its arguments
    random_below $#
    local all=("$@")
    picked=${all[$r]}
}

long=$(printf 'a%.0s' {1..4000})
bad_bytes=$'\xff\xfe\xc3'
# No value reaches a real display, input device, plugin folder or network: the platforms that
# could (vnc, eglfs, linuxfb, vkkhrdisplay, ...) and host names are left out.
# Few lines start the game, as each of those takes the whole timeout.
platform_values=(OFFSCREEN "nosuch;minimal" "wayland;offscreen:x=1" nosuch NoSuch "" ":999" xcb
                 wayland XCB "xcb;wayland" ";" -platform $'no\nsuch' "$long" "$bad_bytes")
display_values=(":$x" "" ":$x.0" "unix:$x" garbage $':\n1' "$long" "$bad_bytes")
other_values=("" x fusion /nonexistent 100x100+0+0 garbage -platform = "$long" "$bad_bytes")
valued_options=(platform platform platform display display platformpluginpath platformtheme plugin
                qwindowgeometry qwindowicon qwindowtitle session name geometry title icon visual
                style stylesheet qmljsdebugger)
flag_options=(reverse widgetcount nograb dograb sync testability)
odd_arguments=(-- - level2 --fullscreen -x "" = -platform= "--$long" "$bad_bytes" "-$bad_bytes" -h --version)

add_option() {  # appends an option of the toolkit, in one of its spellings, to arguments
    local option value dashes
    random_below 4
    if [ "$r" = 0 ]; then
        pick "${flag_options[@]}"
        option=$picked
        pick - -- -- -
        dashes=$picked
        random_below 8
        if [ "$r" = 0 ]; then arguments+=("$dashes$option=x"); else arguments+=("$dashes$option"); fi
        return
    fi
    pick "${valued_options[@]}"
    option=$picked
    case $option in
        platform) pick "${platform_values[@]}" ;;
        display) pick "${display_values[@]}" ;;
        platformpluginpath) pick /nonexistent "" ;;
        plugin | platformtheme) pick nosuch "" ;;
        stylesheet | qwindowicon) pick /nonexistent "" ;;
        *) pick "${other_values[@]}" ;;
    esac
    value=$picked
    random_below 9
    case $r in
        0 | 1) arguments+=("-$option" "$value") ;;
        2 | 3) arguments+=("--$option" "$value") ;;
        4 | 5) arguments+=("-$option=$value") ;;
        6 | 7) arguments+=("--$option=$value") ;;
        8) arguments+=("-$option") ;;  # its value missing, unless an argument follows
    esac
}

# The toolkit's settings from the caller are left out; sanitizer options are kept.
base_env=(env -i "PATH=$PATH" "HOME=${HOME:-/}")
for kept in LANG LC_ALL ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!kept:-}" ] && base_env+=("$kept=${!kept}")
done

failures=0
started=0
for ((line = 1; line <= count; line++)); do
    environment=()
    random_below 10
    [ "$r" -lt 9 ] && environment+=("XDG_RUNTIME_DIR=$runtime_dir")
    random_below 10
    if [ "$r" -lt 4 ]; then environment+=("DISPLAY=:$x"); elif [ "$r" = 4 ]; then environment+=("DISPLAY="); fi
    random_below 10
    if [ "$r" -lt 2 ]; then
        environment+=("WAYLAND_DISPLAY=nosuch-wayland")
    elif [ "$r" = 2 ]; then
        pick "" /nonexistent/wayland-0
        environment+=("WAYLAND_DISPLAY=$picked")
    fi
    random_below 3
    if [ "$r" = 0 ]; then
        pick offscreen nosuch "wayland;xcb" ";" xcb wayland "NoSuch:x" "" "wayland;minimal"
        environment+=("QT_QPA_PLATFORM=$picked")
    fi

    arguments=()
    random_below 5
    for ((i = 0; i < r; i++)); do
        random_below 6
        if [ "$r" = 0 ]; then
            pick "${odd_arguments[@]}"
            arguments+=("$picked")
        else
            add_option
        fi
    done

    "${base_env[@]}" "${environment[@]}" timeout 2 "$exe" "${arguments[@]}" >"$out" 2>"$err"
    status=$?
    ok=1
    case $status in
        0) [ -s "$out" ] && [ ! -s "$err" ] || ok=0 ;;
        1 | 2)
            # The Wayland client library writes this line itself, past the toolkit, when
            # XDG_RUNTIME_DIR is not set; everything else is the program's.
            own=$(grep -vxF 'error: XDG_RUNTIME_DIR is invalid or not set in the environment.' "$err")
            [[ "$own" == "$name: "* ]] || ok=0
            [ "$(printf '%s\n' "$own" | wc -l)" -le "$status" ] || ok=0  # 2: and the hint
            ;;
        124) started=$((started + 1)) ;;
        *) ok=0 ;;
    esac
    grep -qaE 'Sanitizer|runtime error:' "$err" && ok=0
    if [ "$ok" = 0 ]; then
        echo "FAIL: seed $seed, line $line: status $status"
        printf '  command (in an otherwise clean environment): '
        printf '%q ' "${environment[@]}" "$name" "${arguments[@]}"
        printf '\n  replay: RANDOM_COMMAND_LINE_SEED=%q %q %q %q\n  stderr:\n' "$seed" "$0" "$exe" "$name"
        head -c 2000 "$err" | sed 's/^/    /'
        failures=$((failures + 1))
    fi
done

echo "random command lines: $started of $count started the game, $failures failed"
exit $((failures > 0))
