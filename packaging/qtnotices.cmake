# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the notices of the third-party code that a static Qt links into the game, for Windows
# or for the browser, from the attribution files in Qt's own source: each library's name,
# version, home, copyright and licence with its full text. Run as
# cmake -DSOURCE=<qtbase source> -DVERSION=<Qt version> -DPLATFORM=Windows|WebAssembly
#       -DTARGET=<notices file> -P qtnotices.cmake.

cmake_minimum_required(VERSION 3.25)

# Code that the game's Qt leaves out: other platforms', the modules and features it is built
# without (Vulkan, D-Bus, network, and OpenGL on Windows), Qt Test, which only the test
# suites link, and Qt's own build system and tests. The browser's platform brings its own
# fallback faces, and draws with OpenGL ES.
set(leftOut
    forkfd qeventdispatcher_cf cocoa-platform-plugin android-native-style
    android-gradle-wrapper xcb-xinput pixman
    vulkanmemoryallocator vulkan-xml-spec
    libdbus-1-headers libpsl psl-data
    valgrind cycle linuxperf catch2 extra-cmake-modules kwin)
if(PLATFORM STREQUAL Windows)
    set(build "for Windows")
    list(APPEND leftOut dejayvu opengl-headers opengl-es2-headers)
elseif(PLATFORM STREQUAL WebAssembly)
    set(build "in the browser")
else()
    message(FATAL_ERROR "PLATFORM is Windows or WebAssembly, not \"${PLATFORM}\"")
endif()

# The value of a member of an attribution, "" when it has none; a list's items one a line.
function(member json key out)
    string(JSON type ERROR_VARIABLE missing TYPE "${json}" ${key})
    set(value "")
    if(type STREQUAL ARRAY)
        string(JSON count LENGTH "${json}" ${key})
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
            string(JSON item GET "${json}" ${key} ${i})
            string(APPEND value "${item}\n")
        endforeach()
        string(REGEX REPLACE "\n$" "" value "${value}")
    elseif(type)
        string(JSON value GET "${json}" ${key})
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(rule "================================================================================")
set(notices "Code Pelmar ${build} holds Qt ${VERSION}, linked in statically, under the GNU Lesser
General Public License, version 3 (LGPL-3.0-only.txt beside this file); its source is
Debian's qt6-base source package of that version. Qt in turn holds the code below, each
under the licence given with it, as Qt's own attribution files list it.
")
file(GLOB_RECURSE attributionFiles ${SOURCE}/qt_attribution.json)
list(SORT attributionFiles)
foreach(attributionFile IN LISTS attributionFiles)
    get_filename_component(folder ${attributionFile} DIRECTORY)
    file(READ ${attributionFile} json)
    string(JSON type TYPE "${json}")
    if(type STREQUAL OBJECT)
        set(json "[${json}]")
    endif()
    string(JSON count LENGTH "${json}")
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON attribution GET "${json}" ${i})
        member("${attribution}" Id id)
        if(id IN_LIST leftOut)
            continue()
        endif()
        foreach(key Name Version Homepage Copyright License LicenseFile LicenseFiles)
            member("${attribution}" ${key} ${key})
        endforeach()
        string(APPEND notices "\n${rule}\n${Name}")
        if(Version)
            string(APPEND notices ", version ${Version}")
        endif()
        string(APPEND notices "\n")
        if(Homepage)
            string(APPEND notices "${Homepage}\n")
        endif()
        string(APPEND notices "\n${Copyright}\n\nLicence: ${License}\n")
        string(REPLACE "\n" ";" licenceFiles "${LicenseFile}\n${LicenseFiles}")
        foreach(licenceFile IN LISTS licenceFiles)
            if(licenceFile)
                file(READ ${folder}/${licenceFile} text)
                string(APPEND notices "\n${text}")
            endif()
        endforeach()
    endforeach()
endforeach()
file(WRITE ${TARGET} "${notices}")
