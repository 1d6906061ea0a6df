# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of one source give the same files, wherever and whenever they are made: every
# time written into them is SOURCE_DATE_EPOCH; when it is unset, the time of the commit of a
# git checkout, or else, as in a source archive, midnight (UTC) of the release date. The
# source and build folders are mapped out of the compiled code.

# Seconds since 1970 at midnight UTC of a YYYY-MM-DD date, counted in the proleptic
# Gregorian calendar from a year that begins in March, so that the leap day ends it.
function(code_pelmar_midnight_epoch date variable)
    if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "the release date ${date} is not YYYY-MM-DD")
    endif()
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR yearOfEra "${year} - ${era} * 400")
    math(EXPR dayOfYear "(153 * ${month} + 2) / 5 + ${day} - 1")
    math(EXPR dayOfEra
        "${yearOfEra} * 365 + ${yearOfEra} / 4 - ${yearOfEra} / 100 + ${dayOfYear}")
    # 719468 days lie between 1 March of the year 0 and 1 January 1970.
    math(EXPR seconds "(${era} * 146097 + ${dayOfEra} - 719468) * 86400")
    set(${variable} ${seconds} PARENT_SCOPE)
endfunction()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(CODE_PELMAR_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    # The commit's time, only where this source is the top of a git checkout: a source
    # archive unpacked inside another repository must not take that one's commit.
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE gitTop OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        file(REAL_PATH "${PROJECT_SOURCE_DIR}" sourceTop)
        if(gitTop AND EXISTS "${gitTop}")
            file(REAL_PATH "${gitTop}" gitTop)
        endif()
        if(gitTop STREQUAL sourceTop)
            execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE CODE_PELMAR_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET)
        endif()
        unset(gitTop)
        unset(sourceTop)
    endif()
    if(NOT CODE_PELMAR_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        code_pelmar_midnight_epoch(${CODE_PELMAR_RELEASE_DATE} CODE_PELMAR_SOURCE_DATE_EPOCH)
        message(STATUS "No git commit and no SOURCE_DATE_EPOCH: the built files carry the "
            "release date, ${CODE_PELMAR_RELEASE_DATE} (${CODE_PELMAR_SOURCE_DATE_EPOCH})")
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
