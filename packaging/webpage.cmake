# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# What browser players get, made by the webSite target: the page's site (website.cmake) with
# the game and its files of pictures, its icons for an installed app, the help documents in a
# Help folder beside the page, and the licences of everything the program holds, the faces built into it among them;
# and the web app manifest and service worker that make the page installable and let it start
# without the network once visited.
set(PACKAGE_PLATFORM WebAssembly)
include(packagefiles.cmake)

include(website.cmake)

set(site ${PROJECT_BINARY_DIR}/site)

# Each built-in face's licence is its Debian package's copyright file.
get_target_property(faceFiles controls FACE_FILES)
set(faceLicences)
foreach(face IN LISTS faceFiles)
    execute_process(COMMAND dpkg-query --search ${face}
        OUTPUT_VARIABLE owner COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ":.*" "" package "${owner}")
    list(APPEND faceLicences /usr/share/doc/${package}/copyright LICENSES/${package}.txt)
endforeach()
list(REMOVE_DUPLICATES faceLicences)

# The main menu's pictures, which the page shows from its first moment until the game's own
# menu takes their place: drawn by the menu window itself, built with the host's Qt, since
# this build's program runs in a browser only.
include(ExternalProject)
find_program(HOST_CXX NAMES c++ g++ REQUIRED)
set(menuPictures ${PROJECT_BINARY_DIR}/menupicture)
menu_picture_files(${menuPictures} menuPictureFiles)
ExternalProject_Add(menuPictures
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/packaging/menupicture
    BINARY_DIR ${menuPictures}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${HOST_CXX}
               -DCODE_PELMAR_VERSION=${PROJECT_VERSION} "-DCODE_PELMAR_AUTHOR=${CODE_PELMAR_AUTHOR}"
               "-DCODE_PELMAR_CREDIT=${CODE_PELMAR_CREDIT}" -DCODE_PELMAR_YEARS=${CODE_PELMAR_YEARS}
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${menuPictures} --target pictures
    # The host build follows the game's sources itself.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${menuPictureFiles}
    INSTALL_COMMAND ""
    USES_TERMINAL_CONFIGURE ON
    USES_TERMINAL_BUILD ON)

get_target_property(pictureFiles art PICTURE_FILES)
web_site(webSite FOLDER ${site} PROGRAM CodePelmar WORKER MENU_PICTURES ${menuPictures}
    PICTURES ${pictureFiles}
    INSTALL_ICONS
        ${PROJECT_SOURCE_DIR}/art/icons/AppIcon192.png AppIcon192.png
        ${PROJECT_SOURCE_DIR}/art/icons/AppIcon512.png AppIcon512.png
    FILES
        ${PACKAGE_FILES}
        ${faceLicences}
    DEPENDS helpDocuments menuPictures pictureFiles)
