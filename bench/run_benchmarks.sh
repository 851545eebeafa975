#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench/) and runs them all; prints medians (the
# start-up figures also best values), the start-up and memory figures at scale 1 and 2.
#   bench/run_benchmarks.sh [--runs N] [--idle-seconds S] [--ticks N] [--games N] [--skip-countdown] [--xvfb]
# Measures on Qt's offscreen platform. With --xvfb, and xvfb-run installed (Debian package
# xvfb), everything runs a second time on the xcb platform under a virtual X server, and the
# start-up is also timed from outside, to the title window's caption on the X screen.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=12          # start-up processes per program and scale
screen_runs=20   # start-ups per program and scale timed on the X screen (with --xvfb)
repeats=3        # runs of the idle and event-cost programs
idle_seconds=10
ticks=60
games=200        # whole games of the long-play run, per scale
countdown=1
xvfb=0
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift ;;
        --idle-seconds) idle_seconds=$2; shift ;;
        --ticks) ticks=$2; shift ;;
        --games) games=$2; shift ;;
        --skip-countdown) countdown=0 ;;
        --xvfb) xvfb=1 ;;
        *) echo "usage: $0 [--runs N] [--idle-seconds S] [--ticks N] [--games N] [--skip-countdown] [--xvfb]" >&2; exit 2 ;;
    esac
    shift
done

build=${BENCH_BUILD_DIR:-build-bench}
cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" --target startup_bench game_startup_probe minimal_title_window minimal_two_pictures \
    idle_bench countdown_bench event_cost_bench screen_startup_bench move_bench long_play_bench
bin=$build/bench

# "key value" lines from several runs in, one line per key out: median, then every run.
medians() {
    sort -k1,1 -k2,2g | awk '
        { values[$1] = values[$1] " " $2; count[$1]++ }
        END {
            for (key in count) {
                n = split(substr(values[key], 2), v, " ")
                m = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
                printf "%-40s median %12.3f   runs:%s\n", key, m, values[key]
            }
        }' | sort
}

# A fresh Xvfb's peak resident memory over one run of game_startup_probe at a scale, less its
# resident memory once a minimal client has come and gone (the server sets much up for its
# first client): what the game's windows, their pixmaps and buffers cost the server.
x_server_growth() {
    local scale=$1 number=90
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$((number + 1))
    done
    Xvfb ":$number" -screen 0 2560x2048x24 >/dev/null 2>&1 &
    local server=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$number" ] && break
        sleep 0.1
    done
    DISPLAY=":$number" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$bin/minimal_title_window" \
        --quit-after-first-paint >/dev/null 2>&1 || true
    local before peak
    before=$(awk '/^VmRSS:/ {print $2}' "/proc/$server/status")
    DISPLAY=":$number" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$bin/game_startup_probe" >/dev/null 2>&1 || true
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$server/status")
    kill "$server"
    wait "$server" 2>/dev/null || true
    echo "x_server_growth_scale_${scale}_kb $((peak - before))"
}

run_all() {
    local platform=$1
    shift
    local -a prefix=("$@")
    echo "=============== platform: $platform ==============="
    for scale in 1 2; do
        "${prefix[@]}" env QT_QPA_PLATFORM="$platform" QT_SCALE_FACTOR=$scale "$bin/startup_bench" --runs "$runs" 2>/dev/null
        echo
    done
    if [ "$platform" = xcb ]; then
        # Polled on the screen itself, so each scale gets a server of its own with a screen as
        # large in logical pixels, where the title window fits as at scale 1.
        for scale in 1 2; do
            xvfb-run -a -s "-screen 0 $((1280 * scale))x$((1024 * scale))x24" \
                env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$bin/screen_startup_bench" --runs "$screen_runs" 2>/dev/null
            echo
        done
        echo "# the X server's own growth while the game creates and shows all six windows, kB"
        for scale in 1 2; do
            x_server_growth "$scale"
        done
        echo
    fi
    echo "# idle cost: $repeats runs of $idle_seconds s per phase (target: below 0.2 % of a core)"
    for _ in $(seq "$repeats"); do
        "${prefix[@]}" env QT_QPA_PLATFORM="$platform" "$bin/idle_bench" --seconds "$idle_seconds" 2>/dev/null
    done | grep -v '^#' | medians
    echo
    echo "# hit / miss / blink tick to repainted widget, microseconds: $repeats runs, median of each run's median"
    for _ in $(seq "$repeats"); do
        "${prefix[@]}" env QT_QPA_PLATFORM="$platform" "$bin/event_cost_bench" 2>/dev/null
    done | grep -v '^#' | medians
    echo
    echo "# move to the new window painted with its pictures, ms: $repeats runs of 30 rounds per scale, median of each run's figure (_first: round 1, which creates the windows)"
    for scale in 1 2; do
        echo "## scale $scale"
        for _ in $(seq "$repeats"); do
            "${prefix[@]}" env QT_QPA_PLATFORM="$platform" QT_SCALE_FACTOR=$scale "$bin/move_bench" 2>/dev/null
        done | grep -v '^#' | medians
    done
    echo
    echo "# resident memory over $games whole games, victory and time-out in turns: one run per scale"
    for scale in 1 2; do
        echo "## scale $scale"
        "${prefix[@]}" env QT_QPA_PLATFORM="$platform" QT_SCALE_FACTOR=$scale "$bin/long_play_bench" --games "$games" 2>/dev/null | grep -v '^#'
    done
    if [ "$countdown" = 1 ]; then
        echo
        echo "# countdown drift over $ticks ticks (target: below 20 ms); takes $ticks s"
        "${prefix[@]}" env QT_QPA_PLATFORM="$platform" "$bin/countdown_bench" --ticks "$ticks" 2>/dev/null
    fi
    echo
}

run_all offscreen
if [ "$xvfb" = 1 ]; then
    if command -v xvfb-run >/dev/null; then
        run_all xcb xvfb-run -a -s "-screen 0 1280x1024x24"
    else
        echo "xvfb-run not found (Debian package xvfb): skipping the X11 run" >&2
    fi
fi
