# The options of Qt for WebAssembly that only the browser needs, read after
# tools/qt/trimmed-features.cmake. One thread: a page that runs threads needs cross-origin
# isolation headers from its server, which a plain static host does not send. Qt's WebAssembly
# platform itself needs the file system model and the MIME database (with its XML reader) that
# the desktop builds leave out, so those are turned back on.
set(QT_QMAKE_TARGET_MKSPEC wasm-emscripten CACHE STRING "")
set(FEATURE_thread OFF CACHE BOOL "")
foreach(feature filesystemmodel mimetype xmlstream)
    set(FEATURE_${feature} ON CACHE BOOL "" FORCE)
endforeach()
