# The Debian package, made by cpack in a build of the package preset (prefix /usr, the
# executable in /usr/games as Debian wants for games). The package installs under the build's
# own prefix, the one the menu entry's Exec was written for. Read by the top CMakeLists.txt.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt picks the Wayland platform by itself on a Wayland session when this is installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# No public contact address yet: an address under .invalid, which never delivers.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER
    "The Spot the Difference developers <spot-the-difference@packages.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find what differs between two pictures, against the clock")
set(CPACK_PACKAGE_DESCRIPTION "\
A small spot-the-difference game for one player, with all of its texts in
Traditional Chinese. Each of its three levels shows two nearly identical
pictures side by side: a meadow, a beach and a living room. Once the start
button is pressed the countdown runs; a click on a difference circles it in
red on both pictures, and a click anywhere else costs five seconds.

The levels have 3, 5 and 10 differences and 100, 200 and 300 seconds. When
the time runs out, the differences missed on the first two levels are circled
in green. The pictures and a Chinese font are built into the program.")
