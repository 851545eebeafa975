# Sourced by the tests that start the game where its window system cannot start. Sets:
#   runtime_dir  a fresh XDG_RUNTIME_DIR, with no Wayland compositor in it
#   out, err     files for a start's standard output and error
#   x            an X display number with nothing behind it: no socket (file or abstract), no
#                lock file, so no start reaches a real X server
# and removes the files when the test ends.
runtime_dir=$(mktemp -d)
out=$(mktemp)
err=$(mktemp)
trap 'rm -rf "$runtime_dir" "$out" "$err"' EXIT

x=55
while [ -e /tmp/.X11-unix/X$x ] || [ -e /tmp/.X$x-lock ] || grep -q "/tmp/.X11-unix/X$x\$" /proc/net/unix; do
    x=$((x + 1))
done
