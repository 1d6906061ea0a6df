# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# What browser players get, made by the webSite target: a folder that any static web server
# serves as it is, with the page, Qt's loader, the program's .js and .wasm, the page's icons,
# the help documents in a Help folder beside the page, and the licences of everything the
# program holds, the faces built into it among them.
set(PACKAGE_PLATFORM WebAssembly)
include(packagefiles.cmake)

set(site ${PROJECT_BINARY_DIR}/site)
set(WEB_SITE ${site} CACHE INTERNAL "The folder the page is served from")
set(programFolder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

set(WEB_PROGRAM CodePelmar)
configure_file(web/index.html.in ${site}/index.html @ONLY)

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
    ${PACKAGE_FILES}
    ${faceLicences})
set(copyCommands)
set(copySources)
set(sitePaths)
while(copies)
    list(POP_FRONT copies source place)
    list(APPEND copyCommands COMMAND ${CMAKE_COMMAND} -E copy ${source} ${site}/${place})
    list(APPEND sitePaths ${site}/${place})
    # The program's own files come with its target, whose link writes the .wasm unnamed.
    if(NOT source MATCHES "^${programFolder}/CodePelmar")
        list(APPEND copySources ${source})
    endif()
endwhile()

add_custom_command(OUTPUT ${sitePaths}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/Help ${site}/LICENSES
    ${copyCommands}
    DEPENDS CodePelmar helpDocuments ${copySources}
    COMMENT "Laying out the page in ${site}"
    VERBATIM)
add_custom_target(webSite ALL DEPENDS ${sitePaths})
