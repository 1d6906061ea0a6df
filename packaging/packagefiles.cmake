# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# What a package for players holds besides the program's own files, for Windows and for the
# browser: the help documents in a Help folder, and the licences of everything the program
# holds in a LICENSES folder, Qt's among them with the notices of the code Qt links in. The
# one list of them, each file's source followed by its place in the package, is
# PACKAGE_FILES; the Windows zip, the installer's install and uninstall lists, the
# installer's test and the browser's folder are all made from it and the platform's own
# additions. Set PACKAGE_PLATFORM (Windows or WebAssembly) before including it.
set(CODE_PELMAR_QT_SOURCE "" CACHE PATH
    "Qt's unpacked source, whose attribution files name the third-party code in the program")
if(NOT EXISTS ${CODE_PELMAR_QT_SOURCE}/LICENSES/LGPL-3.0-only.txt)
    message(FATAL_ERROR "CODE_PELMAR_QT_SOURCE names no Qt source: it gives the package Qt's "
        "licence and its third-party notices (tools/windows and tools/web set it)")
endif()

set(qtNotices ${CMAKE_CURRENT_BINARY_DIR}/Qt-third-party-notices.txt)
add_custom_command(OUTPUT ${qtNotices}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CODE_PELMAR_QT_SOURCE} -DVERSION=${Qt6_VERSION}
            -DPLATFORM=${PACKAGE_PLATFORM} -DTARGET=${qtNotices}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/qtnotices.cmake
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/qtnotices.cmake
    VERBATIM)

# The help documents as the build lays them out beside the program.
set(PACKAGE_FILES)
get_target_property(helpDocuments helpDocuments DOCUMENTS)
foreach(document IN LISTS helpDocuments)
    get_filename_component(name ${document} NAME)
    list(APPEND PACKAGE_FILES ${document} Help/${name})
endforeach()
list(APPEND PACKAGE_FILES
    ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt LICENSES/GPL-3.0-or-later.txt
    ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt LICENSES/CC-BY-SA-4.0.txt
    ${CODE_PELMAR_QT_SOURCE}/LICENSES/LGPL-3.0-only.txt LICENSES/LGPL-3.0-only.txt
    ${qtNotices} LICENSES/Qt-third-party-notices.txt)
