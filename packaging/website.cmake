# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out a page's site, a folder that any static web server serves as it is, made by the
# custom target given, whose property SITE_FOLDER names the folder: the page (index.html and
# page.js, filled in with the program's name, the version, the page's ground colour, the
# board's and the main menu's sizes from the windows' table and the frame library's
# WEB_ENDED_EVENT, and loading.js with the program's size, which the page counts the download
# against), Qt's loader, the Qt program's .js and .wasm, the tab's icons, the further files
# FILES names as source and place pairs, after DEPENDS, and with WORKER last the service
# worker that keeps every file; with MENU_PICTURES, the main menu's pictures from the folder
# given (menupicture/), which the page shows while the game loads, and of which a worker keeps
# the one the page has shown; with PICTURES, the game's files of pictures, which the page
# fetches into a folder pictures/ as the game asks for them, and of which a worker keeps
# those the page has used; with INSTALL_ICONS, as source and place pairs, the icons that the
# manifest names for an installed app, which the browser fetches itself when it installs the
# game, and which a worker does not keep. Beside each text and the program lie their compressed copies,
# for a host that serves pre-compressed files: brotli at its best and gzip -9 without name or
# time. The pictures are compressed already. A worker keeps none of the copies: the browser
# asks for the files themselves and decodes whichever copy the host sends.
#     web_site(TARGET FOLDER folder PROGRAM target [WORKER] [MENU_PICTURES folder]
#              [PICTURES file ...] [INSTALL_ICONS source place ...] [FILES source place ...]
#              [DEPENDS target ...])
include(${CMAKE_CURRENT_LIST_DIR}/menupicture/menupictures.cmake)
find_program(BROTLI brotli REQUIRED)
find_program(GZIP gzip REQUIRED)

function(web_site siteTarget)
    cmake_parse_arguments(PARSE_ARGV 1 SITE "WORKER" "FOLDER;PROGRAM;MENU_PICTURES"
                          "PICTURES;INSTALL_ICONS;FILES;DEPENDS")
    set(site ${SITE_FOLDER})
    set(WEB_PROGRAM ${SITE_PROGRAM})
    # The page fits the board, the largest window, to its viewport, and places the menu's
    # picture by the main menu's size.
    window_table_size(board BOARD_WIDTH BOARD_HEIGHT)
    window_table_size(mainMenu MENU_WIDTH MENU_HEIGHT)
    get_target_property(WEB_ENDED_EVENT frame WEB_ENDED_EVENT)
    # The page's ground, around the game's windows, as the browser's bars and the installed
    # app's splash show it too.
    set(WEB_GROUND "#333333")
    # The main menu's pictures, where the site has them, shown until the game's own menu
    # takes their place. The browser takes the one of as many pixels as the menu is shown in,
    # and fetches it while it reads the page: the menu is shown as wide as it is, or narrower
    # where the page shows the board smaller (page.js, fit()).
    set(WEB_MENU_PICTURE "")
    set(pictureCopies)
    set(pictureFiles)
    if(SITE_MENU_PICTURES)
        set(candidates)
        foreach(density IN LISTS MENU_PICTURE_DENSITIES)
            menu_picture_name(${density} name)
            math(EXPR width "${MENU_WIDTH} * ${density}")
            list(APPEND candidates "${name} ${width}w")
            list(APPEND pictureCopies ${SITE_MENU_PICTURES}/${name} ${name})
            list(APPEND pictureFiles ${name})
        endforeach()
        list(JOIN candidates ", " srcset)
        set(shownWidth "min(${MENU_WIDTH}px, 100vw * ${MENU_WIDTH} / ${BOARD_WIDTH}, 100vh * ${MENU_WIDTH} / ${BOARD_HEIGHT})")
        set(WEB_MENU_PICTURE "<img id=\"menupicture\" srcset=\"${srcset}\" sizes=\"${shownWidth}\" width=\"${MENU_WIDTH}\" height=\"${MENU_HEIGHT}\" alt=\"\" draggable=\"false\" fetchpriority=\"high\" elementtiming=\"menu-picture\">")
    endif()
    set(sitePictures)
    set(sitePicturePaths)
    foreach(file IN LISTS SITE_PICTURES)
        get_filename_component(name ${file} NAME)
        list(APPEND pictureCopies ${file} pictures/${name})
        list(APPEND pictureFiles pictures/${name})
        list(APPEND sitePictures pictures/${name})
        list(APPEND sitePicturePaths ${site}/pictures/${name})
    endforeach()
    set(pageFolder ${PROJECT_SOURCE_DIR}/packaging/web)
    configure_file(${pageFolder}/index.html.in ${site}/index.html @ONLY)
    configure_file(${pageFolder}/page.js.in ${site}/page.js @ONLY)
    configure_file(${pageFolder}/manifest.webmanifest.in ${site}/manifest.webmanifest @ONLY)

    set(programFolder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    set(copies
        ${programFolder}/${SITE_PROGRAM}.js ${SITE_PROGRAM}.js
        ${programFolder}/${SITE_PROGRAM}.wasm ${SITE_PROGRAM}.wasm
        ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/qtloader.js qtloader.js
        ${PROJECT_SOURCE_DIR}/art/icons/AppIcon16.png AppIcon16.png
        ${PROJECT_SOURCE_DIR}/art/icons/AppIcon32.png AppIcon32.png
        ${pictureCopies}
        ${SITE_INSTALL_ICONS}
        ${SITE_FILES})
    set(copyCommands)
    set(copySources)
    set(sitePaths)
    set(folders)
    set(keptFiles index.html page.js loading.js manifest.webmanifest)
    while(copies)
        list(POP_FRONT copies source place)
        list(APPEND keptFiles ${place})
        list(APPEND copyCommands COMMAND ${CMAKE_COMMAND} -E copy ${source} ${site}/${place})
        list(APPEND sitePaths ${site}/${place})
        get_filename_component(folder ${site}/${place} DIRECTORY)
        list(APPEND folders ${folder})
        # The program's own files come with its target, whose link writes the .wasm unnamed.
        if(NOT source MATCHES "^${programFolder}/${SITE_PROGRAM}\\.")
            list(APPEND copySources ${source})
        endif()
    endwhile()
    list(REMOVE_DUPLICATES folders)
    # Of the pictures, a worker keeps those the page has used.
    if(pictureFiles)
        list(REMOVE_ITEM keptFiles ${pictureFiles})
    endif()
    set(installIcons ${SITE_INSTALL_ICONS})
    while(installIcons)
        list(POP_FRONT installIcons source place)
        list(REMOVE_ITEM keptFiles ${place})
    endwhile()

    add_custom_command(OUTPUT ${site}/loading.js
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=${programFolder}/${SITE_PROGRAM}.wasm
                -DSITE=${site} "-DPICTURES=${sitePictures}" "-DAUTHOR=${CODE_PELMAR_AUTHOR}"
                -DTEMPLATE=${pageFolder}/loading.js.in -DTARGET=${site}/loading.js
                -P ${PROJECT_SOURCE_DIR}/packaging/loadingscript.cmake
        DEPENDS ${SITE_PROGRAM} ${sitePicturePaths} ${pageFolder}/loading.js.in
                ${PROJECT_SOURCE_DIR}/packaging/loadingscript.cmake
                ${PROJECT_SOURCE_DIR}/packaging/siteaddress.cmake
        VERBATIM)

    add_custom_command(OUTPUT ${sitePaths}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folders}
        ${copyCommands}
        DEPENDS ${SITE_PROGRAM} ${SITE_DEPENDS} ${copySources}
        COMMENT "Laying out the page in ${site}"
        VERBATIM)
    list(APPEND sitePaths ${site}/loading.js)

    # The service worker comes last: its cache is named by the content of every file it keeps.
    set(workerPaths)
    set(compressed ${keptFiles})
    if(SITE_WORKER)
        set(worker ${site}/serviceworker.js)
        set(workerPaths ${worker})
        list(APPEND compressed serviceworker.js)
        add_custom_command(OUTPUT ${worker}
            COMMAND ${CMAKE_COMMAND} -DSITE=${site} "-DFILES=${keptFiles}" "-DSHOWN=${pictureFiles}"
                    -DVERSION=${PROJECT_VERSION} "-DAUTHOR=${CODE_PELMAR_AUTHOR}"
                    -DTEMPLATE=${pageFolder}/serviceworker.js.in -DTARGET=${worker}
                    -P ${PROJECT_SOURCE_DIR}/packaging/serviceworker.cmake
            DEPENDS ${sitePaths} ${site}/index.html ${site}/page.js ${site}/manifest.webmanifest
                    ${pageFolder}/serviceworker.js.in
                    ${PROJECT_SOURCE_DIR}/packaging/serviceworker.cmake
                    ${PROJECT_SOURCE_DIR}/packaging/siteaddress.cmake
            COMMENT "Writing the page's service worker"
            VERBATIM)
    endif()

    set(compressedPaths)
    foreach(place IN LISTS compressed)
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
    add_custom_target(${siteTarget} ALL DEPENDS ${sitePaths} ${workerPaths} ${compressedPaths})
    set_target_properties(${siteTarget} PROPERTIES SITE_FOLDER ${site})
endfunction()
