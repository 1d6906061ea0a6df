# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# What browser players get, made by the webSite target: a folder that any static web server
# serves as it is, with the page, Qt's loader, the program's .js and .wasm, the page's icons,
# the help documents in a Help folder beside the page, and the licences of everything the
# program holds, the faces built into it among them; and the web app manifest and service
# worker that make the page installable and let it start without the network once visited.
set(PACKAGE_PLATFORM WebAssembly)
include(packagefiles.cmake)

set(site ${PROJECT_BINARY_DIR}/site)
set(WEB_SITE ${site} CACHE INTERNAL "The folder the page is served from")
set(programFolder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

set(WEB_PROGRAM CodePelmar)
configure_file(web/index.html.in ${site}/index.html @ONLY)
configure_file(web/page.js.in ${site}/page.js @ONLY)

# Each built-in face's licence is its Debian package's copyright file.
set(faceLicences)
foreach(face IN LISTS CONTROLS_FACE_FILES)
    execute_process(COMMAND dpkg-query --search ${face}
        OUTPUT_VARIABLE owner COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ":.*" "" package "${owner}")
    list(APPEND faceLicences /usr/share/doc/${package}/copyright LICENSES/${package}.txt)
endforeach()
list(REMOVE_DUPLICATES faceLicences)

set(copies
    ${programFolder}/CodePelmar.js CodePelmar.js
    ${programFolder}/CodePelmar.wasm CodePelmar.wasm
    ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/qtloader.js qtloader.js
    ${PROJECT_SOURCE_DIR}/art/icons/AppIcon16.png AppIcon16.png
    ${PROJECT_SOURCE_DIR}/art/icons/AppIcon32.png AppIcon32.png
    ${PROJECT_SOURCE_DIR}/art/icons/AppIcon192.png AppIcon192.png
    ${PROJECT_SOURCE_DIR}/art/icons/AppIcon512.png AppIcon512.png
    ${CMAKE_CURRENT_SOURCE_DIR}/web/manifest.webmanifest manifest.webmanifest
    ${PACKAGE_FILES}
    ${faceLicences})
set(copyCommands)
set(copySources)
set(sitePaths)
set(keptFiles index.html page.js loading.js)
while(copies)
    list(POP_FRONT copies source place)
    list(APPEND keptFiles ${place})
    list(APPEND copyCommands COMMAND ${CMAKE_COMMAND} -E copy ${source} ${site}/${place})
    list(APPEND sitePaths ${site}/${place})
    # The program's own files come with its target, whose link writes the .wasm unnamed.
    if(NOT source MATCHES "^${programFolder}/CodePelmar")
        list(APPEND copySources ${source})
    endif()
endwhile()

# The service worker comes last: its cache is named by the content of every file it keeps.
set(worker ${site}/serviceworker.js)
add_custom_command(OUTPUT ${sitePaths} ${site}/loading.js ${worker}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/Help ${site}/LICENSES
    ${copyCommands}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=${programFolder}/CodePelmar.wasm "-DAUTHOR=${CODE_PELMAR_AUTHOR}"
            -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/web/loading.js.in -DTARGET=${site}/loading.js
            -P ${CMAKE_CURRENT_SOURCE_DIR}/programsize.cmake
    COMMAND ${CMAKE_COMMAND} -DSITE=${site} "-DFILES=${keptFiles}" -DVERSION=${PROJECT_VERSION}
            "-DAUTHOR=${CODE_PELMAR_AUTHOR}" -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/web/serviceworker.js.in
            -DTARGET=${worker} -P ${CMAKE_CURRENT_SOURCE_DIR}/serviceworker.cmake
    DEPENDS CodePelmar helpDocuments ${copySources} ${site}/index.html ${site}/page.js
            ${CMAKE_CURRENT_SOURCE_DIR}/web/serviceworker.js.in ${CMAKE_CURRENT_SOURCE_DIR}/serviceworker.cmake
            ${CMAKE_CURRENT_SOURCE_DIR}/web/loading.js.in ${CMAKE_CURRENT_SOURCE_DIR}/programsize.cmake
    COMMENT "Laying out the page in ${site}"
    VERBATIM)

# Beside each file that compresses, the page's texts and the program, its copies for a host
# that serves pre-compressed files: brotli at its best and gzip -9 without name or time. The
# pictures are compressed already. The service worker keeps none of the copies: the browser
# asks for the files themselves and decodes whichever copy the host sends.
find_program(BROTLI brotli REQUIRED)
find_program(GZIP gzip REQUIRED)
set(compressedPaths)
foreach(place IN LISTS keptFiles ITEMS serviceworker.js)
    if(NOT place MATCHES "\\.(wasm|js|html|txt|webmanifest)$")
        continue()
    endif()
    set(file ${site}/${place})
    add_custom_command(OUTPUT ${file}.br ${file}.gz
        COMMAND ${BROTLI} --quality=11 --force --output=${file}.br ${file}
        COMMAND ${GZIP} -9 --no-name --keep --force ${file}
        DEPENDS ${file}
        COMMENT "Compressing ${place}"
        VERBATIM)
    list(APPEND compressedPaths ${file}.br ${file}.gz)
endforeach()
add_custom_target(webSite ALL DEPENDS ${sitePaths} ${site}/loading.js ${worker} ${compressedPaths})
