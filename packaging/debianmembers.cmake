# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once it has made the Debian package: cpack writes the package's three
# members with the modes that the builder's umask leaves them; they are packed again, in
# their order, by ar in its deterministic mode, which gives every member the same mode, no
# owner and no time.
find_program(AR ar REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(members ${package}.members)
    file(REMOVE_RECURSE ${members})
    file(MAKE_DIRECTORY ${members})
    execute_process(COMMAND ${AR} t ${package} OUTPUT_VARIABLE names COMMAND_ERROR_IS_FATAL ANY)
    string(STRIP "${names}" names)
    string(REPLACE "\n" ";" names "${names}")
    execute_process(COMMAND ${AR} x ${package} WORKING_DIRECTORY ${members}
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${package})
    execute_process(COMMAND ${AR} rcD ${package} ${names} WORKING_DIRECTORY ${members}
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${members})
endforeach()
