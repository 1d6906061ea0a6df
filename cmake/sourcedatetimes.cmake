# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every file and folder of a tree the source's time, and the modes that a umask of 022
# gives, whatever the builder's umask (readable by all, writable by the owner alone,
# executables and folders searchable by all), so that an archive made of it holds nothing of
# the build's time or settings. Run as cmake -DTREE=<folder> -DEPOCH=<seconds> -P, or by
# cpack on its staging folder before it packs it.
if(NOT DEFINED TREE)
    set(TREE ${CPACK_TEMPORARY_DIRECTORY})
    set(EPOCH ${CPACK_SOURCE_DATE_EPOCH})
endif()
execute_process(COMMAND chmod -R u+rwX,go+rX,go-w ${TREE} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find ${TREE} -exec touch -h -d @${EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
