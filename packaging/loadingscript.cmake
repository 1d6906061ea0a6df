# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page's loading script from its template once the program has been linked: the
# program's size in bytes, PROGRAM_BYTES, which the page measures the download against, and
# PICTURE_FILES, the entries of a table of the site's files of pictures by name
# ("Windows@1x"): each one's address (siteaddress.cmake) and size.
#     cmake -DPROGRAM=<x.wasm> -DSITE=<folder> [-DPICTURES=<pictures/x.rcc;...>]
#           -DAUTHOR=<name> -DTEMPLATE=<x.js.in> -DTARGET=<x.js> -P loadingscript.cmake
include(${CMAKE_CURRENT_LIST_DIR}/siteaddress.cmake)
file(SIZE ${PROGRAM} PROGRAM_BYTES)
set(PICTURE_FILES "")
foreach(file IN LISTS PICTURES)
    get_filename_component(name ${file} NAME_WE)
    file(SIZE ${SITE}/${file} bytes)
    site_address(${SITE} ${file} address)
    string(APPEND PICTURE_FILES "\n    '${name}': { address: '${address}', bytes: ${bytes} },")
endforeach()
set(CODE_PELMAR_AUTHOR ${AUTHOR})
configure_file(${TEMPLATE} ${TARGET} @ONLY)
