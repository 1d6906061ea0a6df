# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page's service worker from its template: the files it keeps, by their addresses
# relative to the page's folder (siteaddress.cmake); the files of which it keeps those the
# page has used (SHOWN); and a cache name made of the release and a hash of every such file's
# name and content, so that any change of any file makes a new cache.
#     cmake -DSITE=<folder> -DFILES=<file;...> [-DSHOWN=<file;...>] -DVERSION=<x.y.z>
#           -DAUTHOR=<name> -DTEMPLATE=<serviceworker.js.in> -DTARGET=<serviceworker.js>
#           -P serviceworker.cmake
include(${CMAKE_CURRENT_LIST_DIR}/siteaddress.cmake)
set(digest "")
foreach(list FILES SHOWN)
    set(SITE_${list} "")
    foreach(file IN LISTS ${list})
        file(SHA256 ${SITE}/${file} hash)
        string(APPEND digest "${file} ${hash}\n")
        site_address(${SITE} ${file} address)
        string(APPEND SITE_${list} "\n    '${address}',")
    endforeach()
endforeach()
set(SITE_FILES "    './',${SITE_FILES}")
string(SHA256 digest "${digest}")
string(SUBSTRING ${digest} 0 16 SITE_HASH)
set(PROJECT_VERSION ${VERSION})
set(CODE_PELMAR_AUTHOR ${AUTHOR})
configure_file(${TEMPLATE} ${TARGET} @ONLY)
