# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# What Windows players get, made by the windowsPackages target: a zip that holds the game in
# a folder of its own with the Help folder beside the executable, runnable from wherever it
# is unpacked, and an installer made with NSIS from the same folder.
set(packageName CodePelmar-${PROJECT_VERSION}-win64)
set(packageRoot ${PROJECT_BINARY_DIR}/package)
set(stage ${packageRoot}/${packageName})
set(helpFolder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Help)
set(helpDocuments ${helpFolder}/CodePelmarCzech.txt ${helpFolder}/CodePelmarEnglish.txt)
set(zip ${PROJECT_BINARY_DIR}/${packageName}.zip)
set(installer ${PROJECT_BINARY_DIR}/CodePelmar-${PROJECT_VERSION}-setup.exe)
set(WINDOWS_ZIP ${zip} CACHE INTERNAL "The zip Windows players unpack and run")
set(WINDOWS_INSTALLER ${installer} CACHE INTERNAL "The installer for Windows players")
set(installerScript ${CMAKE_CURRENT_SOURCE_DIR}/CodePelmar.nsi)

add_custom_command(OUTPUT ${stage}/CodePelmar.exe ${stage}/Help/CodePelmarCzech.txt
                          ${stage}/Help/CodePelmarEnglish.txt
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/Help
    COMMAND ${CMAKE_STRIP} -o ${stage}/CodePelmar.exe $<TARGET_FILE:CodePelmar>
    COMMAND ${CMAKE_COMMAND} -E copy ${helpDocuments} ${stage}/Help
    DEPENDS CodePelmar helpDocuments ${helpDocuments}
    COMMENT "Laying out ${packageName}"
    VERBATIM)

add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${packageName}
    WORKING_DIRECTORY ${packageRoot}
    DEPENDS ${stage}/CodePelmar.exe ${stage}/Help/CodePelmarCzech.txt
            ${stage}/Help/CodePelmarEnglish.txt
    COMMENT "Packing ${zip}"
    VERBATIM)

find_program(MAKENSIS makensis REQUIRED)
add_custom_command(OUTPUT ${installer}
    COMMAND ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} "-DPUBLISHER=${CODE_PELMAR_AUTHOR}"
            "-DCOPYRIGHT=${CODE_PELMAR_CREDIT}"
            -DSTAGE=${stage} -DICON=${PROJECT_SOURCE_DIR}/art/pictures/AppIcon.ico
            -DOUTFILE=${installer} ${installerScript}
    DEPENDS ${installerScript} ${stage}/CodePelmar.exe ${stage}/Help/CodePelmarCzech.txt
            ${stage}/Help/CodePelmarEnglish.txt
    COMMENT "Making ${installer}"
    VERBATIM)

add_custom_target(windowsPackages ALL DEPENDS ${zip} ${installer})
