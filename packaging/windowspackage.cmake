# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# What Windows players get, made by the windowsPackages target: a zip that holds the game in
# a folder of its own with the Help folder beside the executable, the licences and a short
# README, runnable from wherever it is unpacked, and an installer made with NSIS from the
# same folder and the same list of files. Every file in both carries the source's time, so
# two builds give the same. The target's properties ZIP_FILE and INSTALLER_FILE name the
# two, and FILE_LIST the list of the folder's files, one path a line.
set(PACKAGE_PLATFORM Windows)
include(packagefiles.cmake)

set(packageName CodePelmar-${PROJECT_VERSION}-win64)
set(packageRoot ${PROJECT_BINARY_DIR}/package)
set(stage ${packageRoot}/${packageName})
set(zip ${PROJECT_BINARY_DIR}/${packageName}.zip)
set(installer ${PROJECT_BINARY_DIR}/CodePelmar-${PROJECT_VERSION}-setup.exe)
set(installerScript ${CMAKE_CURRENT_SOURCE_DIR}/CodePelmar.nsi)
set(windowsText ${PROJECT_SOURCE_DIR}/Help/windowstext.cmake)

# Every file of the folder but the executable, each source, then its place. The texts are
# written as Windows editors read them; the help documents already are.
set(readme ${CMAKE_CURRENT_BINARY_DIR}/README.txt)
configure_file(windowsreadme.txt.in ${readme} @ONLY)
set(files ${PACKAGE_FILES} ${readme} README.txt)
set(fileCommands)
set(fileSources)
set(stageFiles CodePelmar.exe)
while(files)
    list(POP_FRONT files source place)
    if(place MATCHES "^Help/")
        list(APPEND fileCommands COMMAND ${CMAKE_COMMAND} -E copy ${source} ${stage}/${place})
    else()
        list(APPEND fileCommands COMMAND ${CMAKE_COMMAND} -DSOURCE=${source}
             -DTARGET=${stage}/${place} -P ${windowsText})
    endif()
    list(APPEND fileSources ${source})
    list(APPEND stageFiles ${place})
endwhile()
list(SORT stageFiles)
list(TRANSFORM stageFiles PREPEND ${stage}/ OUTPUT_VARIABLE stagePaths)

# Stripping keeps (-p) the PE header's zero time stamp, where it would write the present time.
add_custom_command(OUTPUT ${stagePaths}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/Help ${stage}/LICENSES
    COMMAND ${CMAKE_STRIP} -p -o ${stage}/CodePelmar.exe $<TARGET_FILE:CodePelmar>
    ${fileCommands}
    COMMAND ${CMAKE_COMMAND} -DTREE=${stage} -DEPOCH=${CODE_PELMAR_SOURCE_DATE_EPOCH}
            -P ${PROJECT_SOURCE_DIR}/cmake/sourcedatetimes.cmake
    DEPENDS CodePelmar helpDocuments ${fileSources} ${windowsText}
            ${PROJECT_SOURCE_DIR}/cmake/sourcedatetimes.cmake
    COMMENT "Laying out ${packageName}"
    VERBATIM)

# The installer's file lists, written from the same list: what its section installs and what
# its uninstaller deletes, folder by folder, each folder removed once it is empty. The
# installer's test reads the folder's files from the plain list beside them.
set(installLines)
set(uninstallLines)
set(folders)
set(openFolder -)
foreach(place IN LISTS stageFiles)
    get_filename_component(placeFolder ${place} DIRECTORY)
    string(REPLACE "/" "\\" windowsPlace ${place})
    string(REPLACE "/" "\\" target "$INSTDIR/${placeFolder}")
    string(REGEX REPLACE "\\\\$" "" target "${target}")
    if(placeFolder)
        list(APPEND folders "${target}")
    endif()
    if(NOT placeFolder STREQUAL openFolder)
        set(openFolder "${placeFolder}")
        list(APPEND installLines "    SetOutPath \"${target}\"")
    endif()
    list(APPEND installLines "    File \"\${STAGE}\\${windowsPlace}\"")
    list(APPEND uninstallLines "    Delete \"$INSTDIR\\${windowsPlace}\"")
endforeach()
list(REMOVE_DUPLICATES folders)
foreach(emptied IN LISTS folders)
    list(APPEND uninstallLines "    RMDir \"${emptied}\"")
endforeach()
list(JOIN installLines "\n" installLines)
list(JOIN uninstallLines "\n" uninstallLines)
set(installerFiles ${packageRoot}/files.nsh)
file(CONFIGURE OUTPUT ${installerFiles} @ONLY CONTENT
"; The files of ${packageName}, written by the build from its list of them.
!macro InstallFiles
${installLines}
!macroend
!macro UninstallFiles
${uninstallLines}
!macroend
")
list(JOIN stageFiles "\n" fileList)
set(plainFileList ${packageRoot}/files.txt)
file(CONFIGURE OUTPUT ${plainFileList} @ONLY CONTENT "${fileList}\n")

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

# makensis reads its arguments, the copyright sign among them, in the locale's encoding:
# UTF-8, whatever the builder's locale.
find_program(MAKENSIS makensis REQUIRED)
string(TIMESTAMP year %Y UTC)
add_custom_command(OUTPUT ${installer}
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} "-DPUBLISHER=${CODE_PELMAR_AUTHOR}"
            "-DCOPYRIGHT=© ${year} ${CODE_PELMAR_AUTHOR}"
            -DSTAGE=${stage} -DFILES=${installerFiles}
            -DICON=${PROJECT_SOURCE_DIR}/art/pictures/AppIcon.ico
            -DOUTFILE=${installer} ${installerScript}
    DEPENDS ${installerScript} ${installerFiles} ${stagePaths}
    COMMENT "Making ${installer}"
    VERBATIM)

add_custom_target(windowsPackages ALL DEPENDS ${zip} ${installer})
set_target_properties(windowsPackages PROPERTIES
    ZIP_FILE ${zip} INSTALLER_FILE ${installer} FILE_LIST ${plainFileList})
