# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a help document as Windows editors read it: UTF-8 with a byte-order mark and CRLF
# line ends. Run as cmake -DSOURCE=<document> -DTARGET=<copy> -P windowstext.cmake.
file(READ ${SOURCE} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 byteOrderMark)
file(WRITE ${TARGET} "${byteOrderMark}${text}")
