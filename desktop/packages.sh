# The Debian packages of the Linux desktop build, in one place: sourced by quickstart.sh and
# make_package.sh, which install them as they go. Named without a version, so that each release
# takes its own (clang 14 or 19).
# The game:
desktop_game_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev)
# Its Debian package: the build flags and cpack's DEB generator.
desktop_package_packages=("${desktop_game_packages[@]}" dpkg-dev file)
# The tests: googletest for the core; a German locale proves the number rules ignore the
# locale; the CJK fonts let the picture and font tools run; clang for the sanitizer and fuzz
# builds, and llvm for its symbolizer, which names the frames of a sanitizer's report; the
# validators, the package tools and lintian for the desktop files and the Debian package,
# librsvg2-bin to check the icons against their SVG, and a headless Wayland compositor with
# Qt's Wayland platform for the window tests on Wayland.
desktop_test_packages=("${desktop_package_packages[@]}" libgtest-dev locales fonts-noto-cjk fonttools
                       clang libclang-rt-dev llvm desktop-file-utils appstream lintian librsvg2-bin
                       weston qt6-wayland)
