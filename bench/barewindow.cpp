// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar benchmark: the yardstick, a bare Qt window of one frameless label, of the main
// menu's size.
#include "barewindowtable.h"
#include "startupmarks.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    StartupMarks::mark("application constructed");
    QLabel label(QStringLiteral("Code Pelmar"), nullptr, Qt::FramelessWindowHint);
    label.resize(windowtable::MainMenu::Size);
    StartupMarks::markFirstPaint(label);
    StartupMarks::mark("window built");
    label.show();
    return app.exec();
}
