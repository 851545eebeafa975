# What the Windows build needs, read by tools/qt/cross_build.sh: its static Qt, the Debian
# packages of each step, and each mode's workflow preset and build folder. The one list of the
# build's packages.
modes="package|test"

qt_name=mingw
qt_variable=WINDOWS_QT_DIR
qt_toolchain=$platform_dir/mingw-w64-x86_64.cmake
qt_options=$platform_dir/qt-options.cmake
qt_key_text=
# Building Qt for Windows from Debian's source against the host's Qt tools:
qt_packages=(cmake ninja-build perl dpkg-dev xz-utils qt6-base-dev g++-mingw-w64-x86-64-posix)

# The game, its installer and zip:
package_preset=windows
package_folder=build-windows
package_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix nsis)
package_done() {
    ls -l build-windows/*-setup.exe build-windows/*-windows.zip
}

# The tests: Debian's GoogleTest source for the core tests, Wine and an X server for the
# programs themselves.
test_preset=windows-test
test_folder=build-windows-test
test_packages=("${package_packages[@]}" googletest wine64 xvfb xauth xdotool)
# Nothing of Wine outlives the tests: the server of their prefix and the Windows services it
# runs linger for seconds after the last program, holding the machine's /dev, which would keep a
# system the tests ran in from being taken down.
test_stop() {
    local prefix=$top/$test_folder/wine-prefix
    [ -d "$prefix" ] || return 0
    WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -k 2> /dev/null || true
    WINEPREFIX=$prefix /usr/lib/wine/wineserver64 -w 2> /dev/null || true
}
