# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads every resource out of a Windows executable with wrestool, as the bytes the file holds:
# wrestool's list in OUT/list.txt and each resource in OUT/<type>-<name>-<language>.bin.
# Run as cmake -DWRESTOOL=<wrestool> -DEXECUTABLE=<exe> -DOUT=<folder> -P readresources.cmake.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${WRESTOOL} --list ${EXECUTABLE}
    OUTPUT_VARIABLE list COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "--type=[0-9]+ --name=[0-9]+ --language=[0-9]+" resources "${list}")
foreach(resource IN LISTS resources)
    string(REGEX MATCHALL "[0-9]+" numbers "${resource}")
    string(REPLACE ";" "-" fileName "${numbers}")
    separate_arguments(selection UNIX_COMMAND "${resource}")
    execute_process(COMMAND ${WRESTOOL} --extract --raw ${selection} ${EXECUTABLE}
        OUTPUT_FILE ${OUT}/${fileName}.bin COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(WRITE ${OUT}/list.txt "${list}")
