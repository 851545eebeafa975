# The Windows packages, made by cpack from the install() rules: the installer, by NSIS (Debian
# package nsis) from this folder's own script, NSIS.template.in, which CPack finds here before
# its own; and the portable zip. Read by the top CMakeLists.txt.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_NSIS_DISPLAY_NAME ${GAME_DISPLAY_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${GAME_ID})
set(CPACK_NSIS_PRODUCT_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_LIST_DIR}/${GAME_NAME}.ico)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Each package its own file name (…-setup.exe, …-windows.zip); the zip unpacks into one folder.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_names.cmake)
