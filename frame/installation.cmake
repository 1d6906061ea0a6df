# Installation and the Debian package. The game lies in a folder of its own with its Help
# folder beside it, where it looks for the help documents; a link on the path starts it.
include(GNUInstallDirs)

set(CODE_PELMAR_LAUNCHER codepelmar)
set(programFolder lib/codepelmar)

install(TARGETS CodePelmar RUNTIME DESTINATION ${programFolder})
install(FILES ${PROJECT_SOURCE_DIR}/Help/CodePelmarCzech.txt
    ${PROJECT_SOURCE_DIR}/Help/CodePelmarEnglish.txt DESTINATION ${programFolder}/Help)

# The launcher: a relative link, so the installed tree can move as a whole.
file(CREATE_LINK ../${programFolder}/CodePelmar ${CMAKE_CURRENT_BINARY_DIR}/${CODE_PELMAR_LAUNCHER}
    SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${CODE_PELMAR_LAUNCHER} DESTINATION ${CMAKE_INSTALL_BINDIR})

set(desktopEntry ${CMAKE_CURRENT_BINARY_DIR}/${CODE_PELMAR_DESKTOP_ID}.desktop)
configure_file(codepelmar.desktop.in ${desktopEntry} @ONLY)
install(FILES ${desktopEntry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size 16 32 48)
    install(FILES ${PROJECT_SOURCE_DIR}/art/icons/AppIcon${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${CODE_PELMAR_DESKTOP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME codepelmar)
set(CPACK_PACKAGE_VENDOR "${CODE_PELMAR_AUTHOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Code-breaking game with bottles")
set(CPACK_PACKAGE_DESCRIPTION
    "Find the hidden row of four bottles in ten tries: a mug beside each hole tells\
 whether its bottle is right, belongs elsewhere or is wrong.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CODE_PELMAR_AUTHOR} <${CODE_PELMAR_CONTACT_ADDRESS}>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The dependencies come from what the executable links; Qt's X11 plug-in ships in
# libqt6gui6, which the executable links anyway.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces that stand in for the fonts the windows ask for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comic-neue, fonts-liberation2")
include(CPack)
