// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: starting without a display to show the windows on.
#include "missingdisplay.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

void reportMissingDisplay(QtMsgType type, const QMessageLogContext &context,
                          const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs("Code Pelmar needs a graphical desktop: no display could be opened.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}
