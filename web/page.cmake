# The page around a module built with qt_add_executable: index.html, its scripts, its manifest,
# icons and font, and the service worker that keeps them, beside the module's .js and .wasm in
# FOLDER, which any static web server serves, with brotli and gzip copies of the large files for
# a server that sends them (web/README.md). The game's page and the benchmarks' minimal page are
# made alike; PICTURES go into FOLDER/pictures, for the module to fetch as it runs; TITLE names a
# target that draws the title window into FOLDER (title@Nx.png and title.json, by
# tools/make_title_pictures.cpp) for the page to show before its module has arrived
# (early_title.js); INSTALL installs the page's files at the top of the install prefix.
#   add_page(TARGET FOLDER [INSTALL] [TITLE TARGET RATIO...] [PICTURES FILE...])
set(WEB_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
# Where a page's pictures lie beside it, for its script and its service worker.
set(PAGE_PICTURES pictures)
find_program(BROTLI brotli REQUIRED)
find_program(GZIP gzip REQUIRED)

function(add_page target folder)
    cmake_parse_arguments(PARSE_ARGV 2 page "INSTALL" "" "PICTURES;TITLE")
    get_target_property(module ${target} OUTPUT_NAME)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
    # Qt's own page for the module, which this page replaces.
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E rm -f ${folder}/${module}.html ${folder}/qtloader.js ${folder}/qtlogo.svg
        VERBATIM)

    configure_file(${WEB_SOURCE_DIR}/manifest.webmanifest.in ${folder}/manifest.webmanifest @ONLY)
    set(scripts page.js page_files.js page_pictures.js page_text_entry.js page_view.js)
    foreach(script IN LISTS scripts)
        configure_file(${WEB_SOURCE_DIR}/${script} ${folder}/${script} COPYONLY)
    endforeach()
    set(icon_dir ${PROJECT_SOURCE_DIR}/desktop/icons/hicolor)
    configure_file(${icon_dir}/64x64/apps/${GAME_ID}.png ${folder}/icon.png COPYONLY)
    configure_file(${WEB_SOURCE_DIR}/icon-192.png ${folder}/icon-192.png COPYONLY)
    configure_file(${icon_dir}/512x512/apps/${GAME_ID}.png ${folder}/icon-512.png COPYONLY)
    configure_file(${PROJECT_SOURCE_DIR}/assets/GameMing-subset.otf ${folder}/GameMing-subset.otf COPYONLY)
    set(pictures)
    foreach(picture IN LISTS page_PICTURES)
        get_filename_component(name ${picture} NAME)
        configure_file(${picture} ${folder}/${PAGE_PICTURES}/${name} COPYONLY)
        list(APPEND pictures ${PAGE_PICTURES}/${name})
    endforeach()

    # The files a visit fetches before the game starts, which the service worker keeps with the
    # pictures the game fetches; named in it with the hash of their contents, so that every build
    # that changes any of them is a new build to a browser. index.html is written once the module
    # is linked, with its size, for the progress bar.
    set(files index.html manifest.webmanifest ${scripts} icon.png icon-192.png icon-512.png
              GameMing-subset.otf ${module}.js ${module}.wasm)
    set(early_title 0)
    set(title_depends)
    if(page_TITLE)
        set(early_title 1)
        list(POP_FRONT page_TITLE title_target)
        foreach(ratio IN LISTS page_TITLE)
            list(APPEND files title@${ratio}x.png)
            list(APPEND title_depends ${folder}/title@${ratio}x.png)
        endforeach()
        list(APPEND title_depends ${title_target} ${folder}/title.json ${WEB_SOURCE_DIR}/early_title.js)
    endif()
    set(compressed ${module}.wasm ${module}.js GameMing-subset.otf)
    set(written index.html service_worker.js)
    foreach(file IN LISTS compressed)
        list(APPEND written ${file}.br ${file}.gz)
    endforeach()
    list(TRANSFORM written PREPEND ${folder}/)
    set(copied ${scripts} ${pictures})
    list(TRANSFORM copied PREPEND ${folder}/)
    add_custom_command(
        OUTPUT ${written}
        COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${folder} -DWEB_SOURCE_DIR=${WEB_SOURCE_DIR}
                -DGAME_NAME=${GAME_NAME} -DGAME_DISPLAY_NAME=${GAME_DISPLAY_NAME}
                -DPAGE_MODULE=${module} -DPAGE_ENTRY=${target}_entry -DPAGE_PICTURES=${PAGE_PICTURES}
                "-DPAGE_FILES=${files}" "-DPICTURE_FILES=${pictures}" "-DCOMPRESSED_FILES=${compressed}"
                -DEARLY_TITLE=${early_title}
                -DBROTLI=${BROTLI} -DGZIP=${GZIP} -P ${WEB_SOURCE_DIR}/write_page.cmake
        DEPENDS ${WEB_SOURCE_DIR}/index.html.in ${WEB_SOURCE_DIR}/service_worker.js.in
                ${WEB_SOURCE_DIR}/write_page.cmake ${target} ${folder}/manifest.webmanifest ${copied}
                ${title_depends}
        COMMENT "Writing the page of ${module}: its index, compressed copies, and the files its service worker keeps"
        VERBATIM)
    add_custom_target(${target}_page ALL DEPENDS ${written})
    if(page_INSTALL)
        list(TRANSFORM files PREPEND ${folder}/)
        install(FILES ${files} ${written} DESTINATION .)
        list(TRANSFORM pictures PREPEND ${folder}/)
        install(FILES ${pictures} DESTINATION ${PAGE_PICTURES})
    endif()
endfunction()
