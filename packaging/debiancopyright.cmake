# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's machine-readable copyright file: the repository's .reuse/dep5, which says
# which files are under which licence, followed by a paragraph for each licence. The GPL's
# text is on every Debian system already; CC BY-SA 4.0's is given in full.
set(dep5 ${PROJECT_SOURCE_DIR}/.reuse/dep5)
set(ccBySa ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dep5} ${ccBySa})

# A licence text as the body of a paragraph: each line indented by one space, an empty
# line written as " .".
function(paragraph_body text out)
    string(REGEX REPLACE "\n+$" "" text "${text}")
    string(REPLACE "\n" "\n " text " ${text}")
    string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
    string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${dep5} files)
file(READ ${ccBySa} ccBySaText)
paragraph_body("${ccBySaText}" ccBySaBody)
set(gplBody
" This program is free software: you can redistribute it and/or modify it under the
 terms of the GNU General Public License as published by the Free Software
 Foundation, either version 3 of the License, or (at your option) any later version.
 .
 On Debian systems, the complete text of the GNU General Public License version 3
 can be found in \"/usr/share/common-licenses/GPL-3\".")

set(debianCopyright ${CMAKE_CURRENT_BINARY_DIR}/copyright)
file(WRITE ${debianCopyright} "${files}
License: GPL-3.0-or-later
${gplBody}

License: CC-BY-SA-4.0
${ccBySaBody}
")
