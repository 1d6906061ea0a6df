// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the painter that draws pictures onto a control.
#include "picturepainter.h"

#include <QWidget>

PicturePainter::PicturePainter(QWidget *widget)
    : QPainter(widget)
{
    setRenderHint(QPainter::SmoothPixmapTransform, widget->devicePixelRatioF() > 1);
}
