# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# What Windows players get, made by the windowsPackages target: a zip that holds the game in
# a folder of its own with the Help folder beside the executable, the licences and a short
# README, runnable from wherever it is unpacked, and an installer made with NSIS from the
# same folder. Every file in both carries the source's time, so two builds give the same.
set(CODE_PELMAR_QT_SOURCE "" CACHE PATH
    "Qt's unpacked source, whose attribution files name the third-party code in the executable")
if(NOT EXISTS ${CODE_PELMAR_QT_SOURCE}/LICENSES/LGPL-3.0-only.txt)
    message(FATAL_ERROR "CODE_PELMAR_QT_SOURCE names no Qt source: it gives the Windows package "
        "Qt's licence and its third-party notices (tools/windows sets it)")
endif()

set(packageName CodePelmar-${PROJECT_VERSION}-win64)
set(packageRoot ${PROJECT_BINARY_DIR}/package)
set(stage ${packageRoot}/${packageName})
set(zip ${PROJECT_BINARY_DIR}/${packageName}.zip)
set(installer ${PROJECT_BINARY_DIR}/CodePelmar-${PROJECT_VERSION}-setup.exe)
set(WINDOWS_ZIP ${zip} CACHE INTERNAL "The zip Windows players unpack and run")
set(WINDOWS_INSTALLER ${installer} CACHE INTERNAL "The installer for Windows players")
set(installerScript ${CMAKE_CURRENT_SOURCE_DIR}/CodePelmar.nsi)
set(windowsText ${PROJECT_SOURCE_DIR}/Help/windowstext.cmake)

# The texts beside the executable, as Windows editors read them: each source, then its place.
set(helpFolder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Help)
set(qtNotices ${CMAKE_CURRENT_BINARY_DIR}/Qt-third-party-notices.txt)
add_custom_command(OUTPUT ${qtNotices}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CODE_PELMAR_QT_SOURCE} -DVERSION=${Qt6_VERSION} -DPLATFORM=Windows
            -DTARGET=${qtNotices} -P ${CMAKE_CURRENT_SOURCE_DIR}/qtnotices.cmake
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/qtnotices.cmake
    VERBATIM)
set(readme ${CMAKE_CURRENT_BINARY_DIR}/README.txt)
configure_file(windowsreadme.txt.in ${readme} @ONLY)
set(texts
    ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt LICENSES/GPL-3.0-or-later.txt
    ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt LICENSES/CC-BY-SA-4.0.txt
    ${CODE_PELMAR_QT_SOURCE}/LICENSES/LGPL-3.0-only.txt LICENSES/LGPL-3.0-only.txt
    ${qtNotices} LICENSES/Qt-third-party-notices.txt
    ${readme} README.txt)
set(textCommands)
set(textSources)
set(stageFiles CodePelmar.exe Help/CodePelmarCzech.txt Help/CodePelmarEnglish.txt)
while(texts)
    list(POP_FRONT texts source place)
    list(APPEND textCommands COMMAND ${CMAKE_COMMAND} -DSOURCE=${source}
         -DTARGET=${stage}/${place} -P ${windowsText})
    list(APPEND textSources ${source})
    list(APPEND stageFiles ${place})
endwhile()
list(SORT stageFiles)
list(TRANSFORM stageFiles PREPEND ${stage}/ OUTPUT_VARIABLE stagePaths)

# Stripping keeps (-p) the PE header's zero time stamp, where it would write the present time.
add_custom_command(OUTPUT ${stagePaths}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/Help ${stage}/LICENSES
    COMMAND ${CMAKE_STRIP} -p -o ${stage}/CodePelmar.exe $<TARGET_FILE:CodePelmar>
    COMMAND ${CMAKE_COMMAND} -E copy ${helpFolder}/CodePelmarCzech.txt
            ${helpFolder}/CodePelmarEnglish.txt ${stage}/Help
    ${textCommands}
    COMMAND ${CMAKE_COMMAND} -DTREE=${stage} -DEPOCH=${CODE_PELMAR_SOURCE_DATE_EPOCH}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/sourcedatetimes.cmake
    DEPENDS CodePelmar helpDocuments ${helpFolder}/CodePelmarCzech.txt
            ${helpFolder}/CodePelmarEnglish.txt ${textSources} ${windowsText}
            ${CMAKE_CURRENT_SOURCE_DIR}/sourcedatetimes.cmake
    COMMENT "Laying out ${packageName}"
    VERBATIM)

# Info-ZIP without its extra fields, which would hold each file's access and change times,
# and with the files in a fixed order at UTC.
find_program(ZIP zip REQUIRED)
list(TRANSFORM stageFiles PREPEND ${packageName}/ OUTPUT_VARIABLE zipEntries)
add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -q -X -D ${zip} ${zipEntries}
    WORKING_DIRECTORY ${packageRoot}
    DEPENDS ${stagePaths}
    COMMENT "Packing ${zip}"
    VERBATIM)

find_program(MAKENSIS makensis REQUIRED)
string(TIMESTAMP year %Y UTC)
add_custom_command(OUTPUT ${installer}
    COMMAND ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} "-DPUBLISHER=${CODE_PELMAR_AUTHOR}"
            "-DCOPYRIGHT=© ${year} ${CODE_PELMAR_AUTHOR}"
            -DSTAGE=${stage} -DICON=${PROJECT_SOURCE_DIR}/art/pictures/AppIcon.ico
            -DOUTFILE=${installer} ${installerScript}
    DEPENDS ${installerScript} ${stagePaths}
    COMMENT "Making ${installer}"
    VERBATIM)

add_custom_target(windowsPackages ALL DEPENDS ${zip} ${installer})
