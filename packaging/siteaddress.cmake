# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# The address the page asks for a file of its site by, relative to the page's folder: a file
# of pictures (pictures/...) with the first 16 digits of its SHA-256 as the query, so that no
# cache can give one release's file for another's; any other file as it is named.
#     site_address(<site folder> <file relative to it> <variable>)
function(site_address site file variable)
    set(address ${file})
    if(file MATCHES "^pictures/")
        file(SHA256 ${site}/${file} hash)
        string(SUBSTRING ${hash} 0 16 hash)
        set(address "${file}?${hash}")
    endif()
    set(${variable} ${address} PARENT_SCOPE)
endfunction()
