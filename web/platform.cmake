# The browser build's settings, read by the top CMakeLists.txt before anything is built. Its
# core tests run under node (emscripten 3.1.6 mistook a node with fetch for a browser). The
# static Qt links its plugins into the page as on Windows. The page is a program of its own
# (web/main.cpp), with no command line and so no front door; it fetches its pictures as files
# while the game runs (web/page_pictures.h), and its tests and benchmarks drive a real browser
# rather than Qt Test. The page's files are made by add_page (page.cmake).
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
if(NOT DEFINED QT_SKIP_AUTO_PLUGIN_INCLUSION)
    set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
endif()
set(PLATFORM_PROGRAM OFF)
set(PLATFORM_QT_TEST OFF)
set(PLATFORM_FETCHES_PICTURES ON)
include(${CMAKE_CURRENT_LIST_DIR}/page.cmake)
