#!/usr/bin/env bash
# Starts where the window system cannot be started: no display at all, a display named but not
# there (X, Wayland), a platform that does not exist (on the command line a usage error, status
# 2; in the environment status 1), a platform choice that names none. Each ends with exactly one
# line on stderr, in the toolkit's own words, and its status, never with the toolkit's abort.
# And starts that work: -option=value reaches the toolkit as -option value, and what the
# toolkit logged while it fell back from one platform to the next is still printed.
#   platform_start_test.sh EXECUTABLE NAME
set -uo pipefail
exe=$1 name=$2
failures=0

. "$(dirname "$0")/start_scratch.sh"  # runtime_dir, out, err, x

# Only what each case sets: none of the caller's displays, platforms or Qt settings.
clean_env=(env -i "PATH=$PATH" "HOME=${HOME:-/}" "XDG_RUNTIME_DIR=$runtime_dir")
for kept in LANG LC_ALL ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!kept:-}" ] && clean_env+=("$kept=${!kept}")
done

available="; the platforms available are: "
no_x=": could not connect to display"
no_wayland=": Failed to create wl_display (No such file or directory)"

# environment | arguments | status | the line on stderr starts with | and holds
# (the first two are read as shell words; 124 is the game still running when timeout stops it,
# and then stderr is not one line but must hold the last column)
cases="DISPLAY=:$x||1|$name: cannot start the platform \"xcb\"$no_x :$x|
DISPLAY=:$x|-platform xcb|1|$name: cannot start the platform \"xcb\"$no_x :$x|
|-platformpluginpath /nonexistent -platform xcb -display :$x|1|$name: cannot start the platform \"xcb\"$no_x :$x|
|-platform xcb|1|$name: cannot start the platform \"xcb\"$no_x|
WAYLAND_DISPLAY=nosuch-wayland QT_QPA_PLATFORM=wayland||1|$name: cannot start the platform \"wayland\"$no_wayland|
WAYLAND_DISPLAY=nosuch-wayland DISPLAY=:$x||1|$name: cannot start the platform \"wayland\"$no_wayland; nor the platform \"xcb\"$no_x :$x|
QT_QPA_PLATFORM='wayland;xcb' DISPLAY=:$x||1|$name: cannot start the platform \"wayland\"$no_wayland; nor the platform \"xcb\"$no_x :$x|
|-platform nosuch|2|$name: unknown platform \"nosuch\" (-platform)$available|offscreen
|--platform :999|2|$name: unknown platform \"999\" (-platform)$available|offscreen
|--platform=NoSuch|2|$name: unknown platform \"nosuch\" (-platform)$available|offscreen
|-platform ''|2|$name: -platform \"\" names no platform$available|offscreen
|-platform \$'no\\nsuch'|2|$name: unknown platform \"no\\x0asuch\" (-platform)$available|offscreen
QT_QPA_PLATFORM=offscreen|-platform 'nosuch;xcb'|2|$name: unknown platform \"nosuch\" (-platform); cannot start the platform \"xcb\"$no_x$available|offscreen
QT_QPA_PLATFORM=nosuch||1|$name: the platform \"nosuch\" is not installed$available|offscreen
QT_QPA_PLATFORM=';'||1|$name: cannot start the window system: the toolkit gave no reason$available|offscreen
QT_LOGGING_RULES='qt.qpa.*=false' DISPLAY=:$x||1|$name: cannot start the window system: the toolkit gave no reason|
|-platform=offscreen|124||
|-platform offscreen|124||
DISPLAY=:$x|--platform offscreen --style=fusion|124||
QT_QPA_PLATFORM='wayland;offscreen'||124||qt.qpa.plugin: Could not load the Qt platform plugin \"wayland\"
||1|$name: cannot start the platform \"xcb\"$no_x|
WAYLAND_DISPLAY=nosuch-wayland||1|$name: cannot start the platform \"wayland\"$no_wayland; nor the platform \"xcb\"$no_x|
QT_QPA_PLATFORM=offscreen||124||
DISPLAY=||1|$name: cannot start the platform \"xcb\"$no_x|
WAYLAND_DISPLAY=||1|$name: cannot start the platform \"wayland\": Failed to create wl_display (|; nor the platform \"xcb\"$no_x
|-display :$x|1|$name: cannot start the platform \"xcb\"$no_x :$x|
|-style fusion|1|$name: cannot start the platform \"xcb\"$no_x|"

while IFS='|' read -r env_words arg_words want_status want_start want_part; do
    eval "environment=($env_words)"
    eval "arguments=($arg_words)"
    limit=60
    [ "$want_status" = 124 ] && limit=2
    "${clean_env[@]}" "${environment[@]}" timeout "$limit" "$exe" "${arguments[@]}" >"$out" 2>"$err"
    status=$?
    ok=1
    [ "$status" = "$want_status" ] || ok=0
    [ -s "$out" ] && ok=0
    line=$(head -n 1 "$err")
    if [ "$want_status" != 124 ]; then
        [ "$(wc -l <"$err")" = 1 ] || ok=0
        [[ "$line" == "$want_start"* ]] || ok=0
        [[ "$line" == *"$want_part"* ]] || ok=0
    elif [ -n "$want_part" ]; then
        grep -qF -- "$want_part" "$err" || ok=0
    fi
    if [ "$ok" = 0 ]; then
        echo "FAIL: ${environment[*]} $name ${arguments[*]}: status $status (want $want_status)"
        echo "  want a line starting: $want_start"
        echo "  stderr:"
        sed 's/^/    /' "$err"
        failures=$((failures + 1))
    fi
done <<<"$cases"

[ "$failures" = 0 ] && echo "platform start: all cases pass"
exit $((failures > 0))
