# The page around a module built with qt_add_executable: index.html, its scripts, its manifest,
# icons and font, and the service worker that keeps them, beside the module's .js and .wasm in
# FOLDER, which any static web server serves. The game's page and the benchmarks' minimal page
# are made alike; INSTALL installs the page's files at the top of the install prefix.
#   add_page(TARGET FOLDER [INSTALL])
set(WEB_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(add_page target folder)
    get_target_property(module ${target} OUTPUT_NAME)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
    # Qt's own page for the module, which this page replaces.
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E rm -f ${folder}/${module}.html ${folder}/qtloader.js ${folder}/qtlogo.svg
        VERBATIM)

    set(PAGE_MODULE ${module})
    set(PAGE_ENTRY ${target}_entry)
    configure_file(${WEB_SOURCE_DIR}/index.html.in ${folder}/index.html @ONLY)
    configure_file(${WEB_SOURCE_DIR}/manifest.webmanifest.in ${folder}/manifest.webmanifest @ONLY)
    set(scripts page.js page_files.js page_text_entry.js page_view.js)
    foreach(script IN LISTS scripts)
        configure_file(${WEB_SOURCE_DIR}/${script} ${folder}/${script} COPYONLY)
    endforeach()
    set(icon_dir ${PROJECT_SOURCE_DIR}/desktop/icons/hicolor)
    configure_file(${icon_dir}/64x64/apps/${GAME_ID}.png ${folder}/icon.png COPYONLY)
    configure_file(${WEB_SOURCE_DIR}/icon-192.png ${folder}/icon-192.png COPYONLY)
    configure_file(${icon_dir}/512x512/apps/${GAME_ID}.png ${folder}/icon-512.png COPYONLY)
    configure_file(${PROJECT_SOURCE_DIR}/assets/GameMing-subset.otf ${folder}/GameMing-subset.otf COPYONLY)

    # The files a visit fetches, which the service worker keeps; named in it with the hash of
    # their contents, so that every build that changes any of them is a new build to a browser.
    set(files index.html manifest.webmanifest ${scripts} icon.png icon-192.png icon-512.png
              GameMing-subset.otf ${module}.js ${module}.wasm)
    set(copied ${scripts})
    list(TRANSFORM copied PREPEND ${folder}/)
    add_custom_command(
        OUTPUT ${folder}/service_worker.js
        COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${folder} "-DPAGE_FILES=${files}" -DGAME_NAME=${GAME_NAME}
                -DTEMPLATE=${WEB_SOURCE_DIR}/service_worker.js.in -P ${WEB_SOURCE_DIR}/write_service_worker.cmake
        DEPENDS ${WEB_SOURCE_DIR}/service_worker.js.in ${WEB_SOURCE_DIR}/write_service_worker.cmake ${target}
                ${folder}/index.html ${folder}/manifest.webmanifest ${copied}
        COMMENT "Naming the page's files in its service worker"
        VERBATIM)
    add_custom_target(${target}_service_worker ALL DEPENDS ${folder}/service_worker.js)
    if(ARGN STREQUAL "INSTALL")
        list(TRANSFORM files PREPEND ${folder}/)
        install(FILES ${files} ${folder}/service_worker.js DESTINATION .)
    endif()
endfunction()
