# Sourced by the browser build's scripts. Qt's WebAssembly build asks for an emscripten SDK
# through the EMSDK variable and looks for the compiler at $EMSDK/upstream/emscripten, the
# layout of upstream's SDK, named by the SDK's config file. Debian's emscripten lives in
# /usr/share/emscripten with its programs in /usr/bin: a small folder of links and that config
# line, in the cache, stands in for the SDK.
emsdk_stand_in=${XDG_CACHE_HOME:-$HOME/.cache}/spot-the-difference/emsdk-debian
if [ ! -x /usr/bin/emcc ]; then
    echo "emsdk_env.sh: no emscripten in /usr/bin: install Debian's emscripten package" >&2
    return 1
fi
if [ ! -f "$emsdk_stand_in/.emscripten" ]; then
    rm -rf "$emsdk_stand_in"
    mkdir -p "$emsdk_stand_in/upstream/emscripten"
    for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
        ln -s "$entry" "$emsdk_stand_in/upstream/emscripten/"
    done
    for program in emcc em++ emar emranlib em-config emnm emsize; do
        ln -sf "/usr/bin/$program" "$emsdk_stand_in/upstream/emscripten/$program"
    done
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" > "$emsdk_stand_in/.emscripten"
fi
export EMSDK=$emsdk_stand_in
# Debian's emscripten runs its JavaScript tools under node and finds their modules (acorn,
# terser) in Debian's own node folder, which a node installed elsewhere does not search.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
# Debian's emscripten programs run under the python3 on the PATH: Debian's own, not one a user
# put first (a version manager's shim costs a second per compiler call).
export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}
emscripten_version=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\).*/\1/p')
