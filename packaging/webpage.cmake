# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# What browser players get, made by the webSite target: the page's site (website.cmake) with
# the game, its icons for an installed app, the help documents in a Help folder beside the
# page, and the licences of everything the program holds, the faces built into it among them;
# and the web app manifest and service worker that make the page installable and let it start
# without the network once visited.
set(PACKAGE_PLATFORM WebAssembly)
include(packagefiles.cmake)

include(website.cmake)

set(site ${PROJECT_BINARY_DIR}/site)
set(WEB_SITE ${site} CACHE INTERNAL "The folder the page is served from")

# Each built-in face's licence is its Debian package's copyright file.
set(faceLicences)
foreach(face IN LISTS CONTROLS_FACE_FILES)
    execute_process(COMMAND dpkg-query --search ${face}
        OUTPUT_VARIABLE owner COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ":.*" "" package "${owner}")
    list(APPEND faceLicences /usr/share/doc/${package}/copyright LICENSES/${package}.txt)
endforeach()
list(REMOVE_DUPLICATES faceLicences)

web_site(webSite FOLDER ${site} PROGRAM CodePelmar WORKER
    FILES
        ${PROJECT_SOURCE_DIR}/art/icons/AppIcon192.png AppIcon192.png
        ${PROJECT_SOURCE_DIR}/art/icons/AppIcon512.png AppIcon512.png
        ${PACKAGE_FILES}
        ${faceLicences}
    DEPENDS helpDocuments)
