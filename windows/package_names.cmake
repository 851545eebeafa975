# Read by cpack once per generator (CPACK_PROJECT_CONFIG_FILE): the installer is
# <name>-<version>-setup.exe; the zip is <name>-<version>-windows.zip and unpacks into one
# folder, <name>-<version>.
set(base_name ${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION})
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME ${base_name}-setup)
elseif(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_PACKAGE_FILE_NAME ${base_name}-windows)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    set(CPACK_PACKAGING_INSTALL_PREFIX /${base_name})
endif()
