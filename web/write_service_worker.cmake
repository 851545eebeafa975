# Writes the page's service worker from its template: the list of the page's files and a build
# name made of their contents' hash.
#   cmake -DPAGE_DIR=... -DPAGE_FILES=a;b;... -DGAME_NAME=... -DTEMPLATE=... -P write_service_worker.cmake
set(hashes "")
set(quoted "")
foreach(file IN LISTS PAGE_FILES)
    file(SHA256 ${PAGE_DIR}/${file} hash)
    string(APPEND hashes "${file} ${hash}\n")
    list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING "${build}" 0 16 PAGE_BUILD)
list(JOIN quoted ", " PAGE_FILES)
configure_file(${TEMPLATE} ${PAGE_DIR}/service_worker.js @ONLY)
