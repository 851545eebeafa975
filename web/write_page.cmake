# Writes what a page has once its module is linked (web/page.cmake): index.html from its
# template, with the module's size; brotli and gzip copies of the large files; and the service
# worker, naming the files it keeps and a build name made of the hash of every file's contents,
# the pictures' too.
#   cmake -DPAGE_DIR=... -DWEB_SOURCE_DIR=... -DGAME_NAME=... -DGAME_DISPLAY_NAME=...
#         -DPAGE_MODULE=... -DPAGE_ENTRY=... -DPAGE_PICTURES=... -DPAGE_FILES=a;b;...
#         -DPICTURE_FILES=... -DCOMPRESSED_FILES=... -DBROTLI=... -DGZIP=... -P write_page.cmake
file(SIZE ${PAGE_DIR}/${PAGE_MODULE}.wasm PAGE_MODULE_BYTES)
configure_file(${WEB_SOURCE_DIR}/index.html.in ${PAGE_DIR}/index.html @ONLY)

foreach(file IN LISTS COMPRESSED_FILES)
    execute_process(
        COMMAND ${BROTLI} --force --best --output=${file}.br ${file}
        COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${PAGE_DIR})
    # No name or time in the copy: the same file gives the same bytes.
    execute_process(
        COMMAND ${GZIP} --force --best --keep --no-name ${file}
        COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${PAGE_DIR})
endforeach()

set(hashes "")
set(quoted "")
foreach(file IN LISTS PAGE_FILES PICTURE_FILES)
    file(SHA256 ${PAGE_DIR}/${file} hash)
    string(APPEND hashes "${file} ${hash}\n")
endforeach()
foreach(file IN LISTS PAGE_FILES)
    list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING "${build}" 0 16 PAGE_BUILD)
list(JOIN quoted ", " PAGE_FILES)
configure_file(${WEB_SOURCE_DIR}/service_worker.js.in ${PAGE_DIR}/service_worker.js @ONLY)
