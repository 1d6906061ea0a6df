// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: drawing a picture onto a control.
#pragma once

#include <QPainter>

class Picture;

// Each draws the picture's file for the device pixel ratio of the painter's device. Where
// that file's own ratio is the device's, it lands pixel for pixel; where it is not (the 2x
// file at 1.25 to 1.75), Qt reduces it with filtering, so that it stays smooth.
void drawPicture(QPainter &painter, const QPoint &topLeft, const Picture &picture);
void drawPicture(QPainter &painter, const QRect &stretchedTo, const Picture &picture);
