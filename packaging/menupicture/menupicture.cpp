// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the main menu window's own picture of itself, at the density of Qt's screen
// (QT_SCALE_FACTOR), for the browser's page to show while the game loads.   menupicture PNG
#include "form2.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: menupicture PNG\n");
        return 2;
    }
    Form2 menu;
    const QPixmap picture = menu.grab();
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("wrote %s (%dx%d)\n", argv[1], picture.width(), picture.height());
    return 0;
}
