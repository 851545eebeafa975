# The Linux desktop build's settings, read by the top CMakeLists.txt before anything is built:
# the desktop program with its front door, and the windows driven by Qt Test in the tests, the
# tools and the benchmarks.
set(PLATFORM_PROGRAM ON)
set(PLATFORM_QT_TEST ON)
