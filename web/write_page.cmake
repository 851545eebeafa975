# Writes what a page has once its module is linked (web/page.cmake): index.html from its
# template, with the module's size, each picture's digest and, where the build drew the title
# window, that title with its script; brotli and gzip copies of the
# large files; and the service worker, naming each file it keeps with its digest and size, and a
# build name made of the hash of every file's contents, the pictures' too.
#   cmake -DPAGE_DIR=... -DWEB_SOURCE_DIR=... -DGAME_NAME=... -DGAME_DISPLAY_NAME=...
#         -DPAGE_MODULE=... -DPAGE_ENTRY=... -DPAGE_PICTURES=... -DPAGE_FILES=a;b;...
#         -DPICTURE_FILES=... -DCOMPRESSED_FILES=... -DEARLY_TITLE=0|1 -DBROTLI=... -DGZIP=...
#         -P write_page.cmake

# Base64 of the bytes a hexadecimal string spells: a digest as Subresource Integrity writes it.
function(hex_to_base64 hex out)
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    string(LENGTH "${hex}" length)
    set(result "")
    set(i 0)
    while(i LESS length)
        string(SUBSTRING "${hex}" ${i} 6 group)
        string(LENGTH "${group}" group_length)
        math(EXPR bytes "${group_length} / 2")
        # A last group of one or two bytes is padded with zero bits and "=".
        math(EXPR padding "3 - ${bytes}")
        string(REPEAT "00" ${padding} zeros)
        math(EXPR value "0x${group}${zeros}")
        set(chars "")
        foreach(shift 18 12 6 0)
            math(EXPR index "(${value} >> ${shift}) & 63")
            string(SUBSTRING "${alphabet}" ${index} 1 char)
            string(APPEND chars "${char}")
        endforeach()
        math(EXPR kept "4 - ${padding}")
        string(SUBSTRING "${chars}" 0 ${kept} chars)
        string(REPEAT "=" ${padding} equals)
        string(APPEND chars "${equals}")
        string(APPEND result "${chars}")
        math(EXPR i "${i} + 6")
    endwhile()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Each file as a JSON member: "name": ["sha256-...", size]; the list's hex digests for the
# build's name.
function(describe_files out_json out_hashes)
    set(members "")
    set(hashes "")
    foreach(file IN LISTS ARGN)
        file(SHA256 ${PAGE_DIR}/${file} hash)
        file(SIZE ${PAGE_DIR}/${file} size)
        hex_to_base64(${hash} digest)
        list(APPEND members "\"${file}\": [\"sha256-${digest}\", ${size}]")
        string(APPEND hashes "${file} ${hash}\n")
    endforeach()
    list(JOIN members ", " json)
    set(${out_json} "{${json}}" PARENT_SCOPE)
    set(${out_hashes} "${hashes}" PARENT_SCOPE)
endfunction()

file(SIZE ${PAGE_DIR}/${PAGE_MODULE}.wasm PAGE_MODULE_BYTES)
describe_files(PAGE_PICTURE_FILES picture_hashes ${PICTURE_FILES})
# The title window drawn by the build, with its script, which runs as the page is read.
set(PAGE_EARLY_TITLE "")
if(EARLY_TITLE)
    file(READ ${PAGE_DIR}/title.json title_place)
    string(STRIP "${title_place}" title_place)
    file(READ ${WEB_SOURCE_DIR}/early_title.js early_script)
    string(CONFIGURE [=[<img id="early-title" alt="" data-src="title@{ratio}x.png" data-place='@title_place@' hidden>
<button id="early-start" type="button" aria-label="開始遊戲" hidden></button>
<div id="early-progress" hidden><div></div></div>
<script>
@early_script@</script>]=] PAGE_EARLY_TITLE @ONLY)
endif()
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

describe_files(PAGE_OWN_FILES page_hashes ${PAGE_FILES})
string(SHA256 build "${page_hashes}${picture_hashes}")
string(SUBSTRING "${build}" 0 16 PAGE_BUILD)
configure_file(${WEB_SOURCE_DIR}/service_worker.js.in ${PAGE_DIR}/service_worker.js @ONLY)
