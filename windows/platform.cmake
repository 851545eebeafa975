# The Windows build's settings, read by the top CMakeLists.txt before anything is built. Made
# here, it runs its tests under Wine, in a Wine prefix of its own. A Windows program is one
# folder: the program and its files at its top. The static Qt links its platform, style and
# image format plugins into each program; Debian's Qt source (6.8) leaves their CMake packages
# out unless asked. The program, its front door and Qt Test, as on Linux.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/windows/run_under_wine.sh
                                      ${PROJECT_BINARY_DIR}/wine-prefix)
endif()
set(CMAKE_INSTALL_BINDIR . CACHE PATH "Where the program is installed")
if(NOT DEFINED QT_SKIP_AUTO_PLUGIN_INCLUSION)
    set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
endif()
set(PLATFORM_PROGRAM ON)
set(PLATFORM_QT_TEST ON)
