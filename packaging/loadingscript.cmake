# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a page script from its template with the program's size in bytes, PROGRAM_BYTES,
# which the page measures the download against, once the program has been linked.
#     cmake -DPROGRAM=<x.wasm> -DAUTHOR=<name> -DTEMPLATE=<x.js.in> -DTARGET=<x.js>
#           -P programsize.cmake
file(SIZE ${PROGRAM} PROGRAM_BYTES)
set(CODE_PELMAR_AUTHOR ${AUTHOR})
configure_file(${TEMPLATE} ${TARGET} @ONLY)
