# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Installation and the Debian package. The game lies in a folder of its own with its Help
# folder beside it, where it looks for the help documents; a link among the games on the
# path starts it.
include(GNUInstallDirs)

set(CODE_PELMAR_LAUNCHER codepelmar)
set(CODE_PELMAR_GAMES_DIR games CACHE STRING
    "Where the launcher goes, under the prefix: games, or bin for a prefix such as ~/.local")
set(programFolder lib/games/codepelmar)

install(TARGETS CodePelmar RUNTIME DESTINATION ${programFolder})
get_target_property(helpDocuments helpDocuments DOCUMENTS)
install(FILES ${helpDocuments} DESTINATION ${programFolder}/Help)

# The launcher: a relative link, so the installed tree can move as a whole.
file(RELATIVE_PATH launcherTarget /${CODE_PELMAR_GAMES_DIR} /${programFolder}/CodePelmar)
file(CREATE_LINK ${launcherTarget} ${CMAKE_CURRENT_BINARY_DIR}/${CODE_PELMAR_LAUNCHER} SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${CODE_PELMAR_LAUNCHER}
    DESTINATION ${CODE_PELMAR_GAMES_DIR})

# The desktop entry, the metadata and the icons go by the program's reverse-DNS name.
get_target_property(CODE_PELMAR_DESKTOP_ID CodePelmar DESKTOP_ID)
set(desktopEntry ${CMAKE_CURRENT_BINARY_DIR}/${CODE_PELMAR_DESKTOP_ID}.desktop)
configure_file(codepelmar.desktop.in ${desktopEntry} @ONLY)
install(FILES ${desktopEntry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The developer goes by the reverse-DNS name of the game's own domain, cz.codepelmar.
string(REGEX REPLACE "\\.[^.]*$" "" CODE_PELMAR_DEVELOPER_ID ${CODE_PELMAR_DESKTOP_ID})
set(CODE_PELMAR_METAINFO_URL "")
if(CODE_PELMAR_HOMEPAGE)
    set(CODE_PELMAR_METAINFO_URL "\n  <url type=\"homepage\">${CODE_PELMAR_HOMEPAGE}</url>")
endif()
set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${CODE_PELMAR_DESKTOP_ID}.metainfo.xml)
configure_file(codepelmar.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Every size of the icon that art/icons holds.
file(GLOB icons CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/icons/AppIcon*.png)
foreach(icon IN LISTS icons)
    string(REGEX REPLACE ".*AppIcon([0-9]+)\\.png$" "\\1" size ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${CODE_PELMAR_DESKTOP_ID}.png)
endforeach()

# The manual page, with the version in its header, and the changelog, compressed as Debian
# wants them: at the highest level, without a name or time stamp in the header.
find_program(GZIP gzip REQUIRED)
function(compress_document source compressed)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${GZIP} -9n -c ${source} > ${compressed}
        DEPENDS ${source} VERBATIM)
endfunction()
# The manual page names each help document where the package installs it.
list(TRANSFORM helpDocuments REPLACE ".*/" ".I /usr/${programFolder}/Help/"
    OUTPUT_VARIABLE manualHelpFiles)
list(JOIN manualHelpFiles "\n.TQ\n" CODE_PELMAR_MANUAL_HELP_FILES)
set(manualPageSource ${CMAKE_CURRENT_BINARY_DIR}/${CODE_PELMAR_LAUNCHER}.6)
configure_file(codepelmar.6.in ${manualPageSource} @ONLY)
set(manualPage ${manualPageSource}.gz)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
compress_document(${manualPageSource} ${manualPage})
compress_document(${CMAKE_CURRENT_SOURCE_DIR}/changelog ${changelog})
add_custom_target(compressedDocuments ALL DEPENDS ${manualPage} ${changelog})
install(FILES ${manualPage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

include(debiancopyright.cmake)
install(FILES ${changelog} ${debianCopyright}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CODE_PELMAR_LAUNCHER})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME codepelmar)
set(CPACK_PACKAGE_VENDOR "${CODE_PELMAR_AUTHOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Code-breaking game with bottles")
# Lines within the 80 columns that package tools show.
set(CPACK_PACKAGE_DESCRIPTION
    "Find the hidden row of four bottles in ten tries, with the mouse: a mug\n\
beside each hole tells whether its bottle is right, belongs elsewhere or is\n\
wrong. Help documents in Czech and English come with the game.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CODE_PELMAR_AUTHOR} <${CODE_PELMAR_CONTACT_ADDRESS}>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CODE_PELMAR_HOMEPAGE}")
set(CPACK_STRIP_FILES ON)
# The library dependencies come from what the executable links; Qt's X11 plug-in ships in
# libqt6gui6, which the executable links anyway. The layout is measured with the metrics
# of the two faces, so they are needed, not merely recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-liberation2")
# Draws natively and sharply in a Wayland session.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# The package holds the source's time for every file, rather than each file's build time,
# and for its own archives, rather than the time it was packed.
set(CPACK_SOURCE_DATE_EPOCH ${CODE_PELMAR_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packagesourcedate.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/sourcedatetimes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/debianmembers.cmake)
include(CPack)
