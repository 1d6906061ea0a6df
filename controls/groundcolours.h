// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the two greens of the window grounds, which the pictures' grounds match.
#pragma once

#include <QColor>
#include <QWidget>

// The windows, and the ground of the bottles, command pictures and empty holes.
inline const QColor WindowGreen(0, 128, 0);
// The board area and its viewport, and the ground of the arrows.
inline const QColor BoardGreen(0, 198, 0);

// Makes the widget paint its whole box in a plain ground colour before its contents.
inline void fillWithGround(QWidget &widget, const QColor &ground)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, ground);
    widget.setPalette(colours);
    widget.setAutoFillBackground(true);
}
