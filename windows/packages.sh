# The Debian packages of the Windows build, in one place: sourced by build_qt.sh and
# cross_build.sh, which install them as they go.
# Building Qt for Windows from Debian's source against the host's Qt tools:
windows_qt_packages=(cmake ninja-build perl dpkg-dev xz-utils qt6-base-dev g++-mingw-w64-x86-64-posix)
# The game, its installer and zip:
windows_package_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix nsis)
# The tests: Debian's GoogleTest source for the core tests, Wine and an X server for the
# programs themselves.
windows_test_packages=("${windows_package_packages[@]}" googletest wine64 xvfb xauth xdotool)
