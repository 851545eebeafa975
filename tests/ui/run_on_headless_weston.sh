#!/usr/bin/env bash
# Runs test programs on Qt's wayland platform, under a headless weston of their own: the windows
# as a Wayland compositor shows them, with no screen of the machine's. Each program runs in turn
# (at most PROGRAM_SECONDS each, default 120); any failure fails the run. A compositor that
# cannot be started fails it too, with what weston said: this run never passes without one.
#   run_on_headless_weston.sh PROGRAM...
set -uo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }
[ $# -gt 0 ] || fail "usage: $0 PROGRAM..."
command -v weston >/dev/null || fail "weston is not installed (Debian package weston): no Wayland compositor to run the windows on"

# A private runtime folder: ctest runs tests side by side, and the sanitizer build runs this
# one again, so no two compositors may share a socket. Wayland wants the folder 0700.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/headless-weston.XXXXXX") || fail "cannot make a runtime folder"
chmod 700 "$runtime"
socket=wayland-test-$$
log=$runtime/weston.log
weston_pid=

stop_weston() {
    if [ -n "$weston_pid" ] && kill -0 "$weston_pid" 2>/dev/null; then
        kill -TERM "$weston_pid" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$weston_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
    fi
    rm -rf "$runtime"
}
trap stop_weston EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# No input method: with no keyboard there is nothing to type with, and its helper program
# would only be one more client.
cat >"$runtime/weston.ini" <<'EOF'
[input-method]
path=
EOF

# headless-backend.so is the backend's name in weston 10 and still accepted by weston 14;
# both run as root. The screen is a common desktop one, larger than every window of the game.
# The compositor goes when this script does, even killed outright on a time-out.
XDG_RUNTIME_DIR=$runtime setpriv --pdeathsig TERM -- \
    weston --backend=headless-backend.so --socket="$socket" --config="$runtime/weston.ini" \
           --idle-time=0 --width=1920 --height=1080 >"$log" 2>&1 &
weston_pid=$!

weston_said() { sed 's/^/    /' "$log" | tail -n 30; }
fail_with_log() { { echo "FAIL: $*; weston said:"; weston_said; } >&2; exit 1; }
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || fail_with_log "weston exited at once"
    sleep 0.1
done
[ -S "$runtime/$socket" ] || fail_with_log "weston's socket $socket did not appear within 10 s"

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
unset DISPLAY WAYLAND_SOCKET
# The compositor has no seat, so no keyboard: Qt 6.4's Wayland text-input context then fails
# on the first key a line edit takes (it assumes a seat), which no player with a keyboard
# meets. Qt's own compose context, the one used without an input method, has no such need.
export QT_IM_MODULE=compose
# Nor is there a desktop portal, or a session bus to reach one: Qt 6.8 would ask it anyway and
# keep the unanswered call to the end, which the leak checker of the sanitizer build reports.
export QT_NO_XDG_DESKTOP_PORTAL=1
# The windows are drawn in shared memory, as the game's always are: no EGL. By default Qt's
# Wayland plugin sets up its EGL client-buffer integration anyway (Qt 6.4 as a window is shown,
# to ask whether it may draw decorations), and what the machine's EGL driver then does is the
# machine's: Mesa's keeps an allocation that the sanitizer build's leak checker reports on some
# machines and not on others. A name that is no integration turns it off; Qt says so in two
# warnings per program ("Failed to load client buffer integration: none").
export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none

status=0
for program in "$@"; do
    timeout --kill-after=5 "${PROGRAM_SECONDS:-120}" "$program"
    result=$?
    echo "== $(basename "$program") on wayland: exit status $result"
    [ "$result" -eq 0 ] || status=1
done
if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "weston ended before the tests did; weston said:"
    weston_said
    status=1
fi
exit "$status"
