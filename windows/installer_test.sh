#!/usr/bin/env bash
# The Windows installer as a player meets it, in a fresh Wine prefix on an X server of its own,
# for the current user and then, with /AllUsers, for the machine: a silent install makes the
# program, its Start menu entry and its Add/Remove Programs entry; the installed program opens
# its title window; the silent uninstall that Add/Remove Programs records leaves no file and no
# registry key of the game behind.
#   windows/installer_test.sh INSTALLER.exe GAME_ID GAME_NAME VERSION DISPLAY_NAME
set -euo pipefail
installer=$1 game_id=$2 game_name=$3 version=$4 display_name=$5
title="我是主畫面喔"

fail() {
    echo "installer_test: $*" >&2
    exit 1
}
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[ -x "$wine" ] || fail "no Wine at $wine (Debian package wine64)"
for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || fail "no $tool (Debian packages xvfb and xdotool)"
done
[ -f "$installer" ] || fail "no installer at $installer"

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    "$wineserver" -k 2> /dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$work/display" 2> /dev/null &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"

"$wine" wineboot --init > /dev/null 2>&1
"$wineserver" -w

# A value of a registry key, from the key exported as a .reg file (UTF-16): reg query would
# print it in the console's code page, which has no Chinese here.
reg_value() {
    rm -f "$work/key.reg"
    "$wine" reg export "$1" "$work/key.reg" /y > /dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' | sed -n "s/^\"$2\"=//p" \
        | sed -e 's/^"\(.*\)"$/\1/' | perl -pe 's/\\(["\\])/$1/g'
}

# Installs, starts and uninstalls the game: FLAG is the installer's option for the scope, ROOT
# the registry root it writes to.
install_start_uninstall() {
    local flag=$1 root=$2
    local uninstall_key="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$game_id"
    local settings_key="$root\\Software\\$game_id"

    echo "-- silent install ${flag:-for the current user}"
    "$wine" "$installer" /S $flag
    "$wineserver" -w
    folder=$(reg_value "$settings_key" InstallFolder)
    [ -n "$folder" ] || fail "the install folder is not recorded under $settings_key"
    unix_folder=$("$wine" winepath -u "$folder" 2> /dev/null | tr -d '\r')
    for file in "$game_name.exe" LICENSE.txt OFL-NotoSerifCJK.txt uninstall.exe; do
        [ -f "$unix_folder/$file" ] || fail "$file is not installed in $folder"
    done
    shortcut=$(find "$WINEPREFIX/drive_c" -name "$display_name.lnk" -path '*Start Menu*')
    [ -n "$shortcut" ] || fail "no Start menu entry $display_name.lnk"
    [ "$(reg_value "$uninstall_key" DisplayName)" = "$display_name" ] || fail "Add/Remove Programs: no name"
    [ "$(reg_value "$uninstall_key" DisplayVersion)" = "$version" ] || fail "Add/Remove Programs: no version"
    [ -n "$(reg_value "$uninstall_key" Publisher)" ] || fail "Add/Remove Programs: no publisher"
    [ -n "$(reg_value "$uninstall_key" DisplayIcon)" ] || fail "Add/Remove Programs: no icon"
    [ -n "$(reg_value "$uninstall_key" EstimatedSize)" ] || fail "Add/Remove Programs: no size"
    quiet=$(reg_value "$uninstall_key" QuietUninstallString)
    [ -n "$quiet" ] || fail "Add/Remove Programs: no uninstaller"
    echo "installed in $folder, Start menu entry ${shortcut#"$WINEPREFIX/"}"

    echo "-- the installed game starts"
    "$wine" "$folder\\$game_name.exe" > "$work/game.log" 2>&1 &
    window=
    for _ in $(seq 120); do
        window=$(xdotool search --onlyvisible --name "^$title\$" 2> /dev/null | head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.5
    done
    if [ -z "$window" ]; then
        cat "$work/game.log" >&2
        fail "no window \"$title\" within 60 seconds"
    fi
    echo "window \"$title\" shown"
    if [ -n "${INSTALLER_TEST_SCREENSHOT:-}" ]; then
        import -window root "$INSTALLER_TEST_SCREENSHOT"
    fi
    "$wineserver" -k
    "$wineserver" -w

    echo "-- silent uninstall: $quiet"
    # "C:\...\uninstall.exe" /CurrentUser /S: the quoted program, then plain words.
    uninstaller=${quiet#\"}
    uninstaller=${uninstaller%%\"*}
    # shellcheck disable=SC2086
    "$wine" "$uninstaller" ${quiet##*\" }
    "$wineserver" -w
    [ ! -e "$unix_folder" ] || fail "the install folder is left: $(ls -A "$unix_folder")"
    [ ! -e "$shortcut" ] || fail "the Start menu entry is left"
    left=$(find "$WINEPREFIX/drive_c" \( -iname "*$game_name*" -o -iname "*$display_name*" -o -iname "*SpotTheDifference*" \) -print)
    [ -z "$left" ] || fail "files left behind: $left"
    # The registry as wineserver saved it on its way out.
    if grep -l -F "$game_id" "$WINEPREFIX"/*.reg; then
        fail "registry keys left behind"
    fi
    echo "uninstalled without a trace"
}

install_start_uninstall "" HKCU
install_start_uninstall /AllUsers HKLM
