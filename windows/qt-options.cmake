# The options of Qt for Windows that only Windows needs, read after tools/qt/trimmed-features.cmake.
# The game draws with the raster engine: no OpenGL, and so no dynamic GL either (the Windows
# platform plugin only builds with both off). Debian's source has no wintab.h, so no tablet
# events. (The Direct2D platform stays: without it Qt 6.8's Windows font database does not
# compile.)
set(FEATURE_opengl OFF CACHE BOOL "")
set(FEATURE_dynamicgl OFF CACHE BOOL "")
set(FEATURE_tabletevent OFF CACHE BOOL "")
