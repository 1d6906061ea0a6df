# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Code Pelmar tests: run in place of a tool that was missing when the build was configured,
# failing with the Debian package to install.
#     cmake -DTOOL=<program> -DPACKAGE=<package> -P missingtool.cmake
message(FATAL_ERROR "${TOOL} is missing: install the Debian package ${PACKAGE}")
