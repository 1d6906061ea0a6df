# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of one commit give the same files, wherever and whenever they are made: every
# time written into them is SOURCE_DATE_EPOCH, taken from the commit when it is unset, and
# the source and build folders are mapped out of the compiled code.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(CODE_PELMAR_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE CODE_PELMAR_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
            ERROR_QUIET)
    endif()
    if(NOT CODE_PELMAR_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        message(FATAL_ERROR "Neither SOURCE_DATE_EPOCH nor a git commit gives the time of "
            "this source: set SOURCE_DATE_EPOCH to its time in seconds since 1970")
    endif()
    # string(TIMESTAMP) and the packaging read it from here.
    set(ENV{SOURCE_DATE_EPOCH} ${CODE_PELMAR_SOURCE_DATE_EPOCH})
endif()

add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
if(WIN32)
    # The PE header's time stamp is zero rather than the link's time.
    add_link_options(LINKER:--no-insert-timestamp)
endif()
