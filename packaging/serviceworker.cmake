# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page's service worker from its template: the files it keeps, named relative to
# the page's folder, and a cache name made of the release and a hash of every kept file's
# name and content, so that any change of any file makes a new cache.
#     cmake -DSITE=<folder> -DFILES=<file;...> -DVERSION=<x.y.z> -DAUTHOR=<name>
#           -DTEMPLATE=<serviceworker.js.in> -DTARGET=<serviceworker.js> -P serviceworker.cmake
set(digest "")
set(SITE_FILES "    './',")
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND digest "${file} ${hash}\n")
    string(APPEND SITE_FILES "\n    '${file}',")
endforeach()
string(SHA256 digest "${digest}")
string(SUBSTRING ${digest} 0 16 SITE_HASH)
set(PROJECT_VERSION ${VERSION})
set(CODE_PELMAR_AUTHOR ${AUTHOR})
configure_file(${TEMPLATE} ${TARGET} @ONLY)
