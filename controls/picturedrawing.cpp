// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: drawing a picture onto a control.
#include "picturedrawing.h"

#include "picture.h"

namespace {

QPixmap pixmapFor(QPainter &painter, const Picture &picture)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPixmap pixmap = picture.pixmap(ratio);
    // Set either way, because the hint stays on the painter for later pictures: a 2x file turns it
    // on at ratio 1.5 and off at 2.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, pixmap.devicePixelRatio() != ratio);
    return pixmap;
}

} // namespace

void drawPicture(QPainter &painter, const QPoint &topLeft, const Picture &picture)
{
    // The argument is evaluated before the call, so the hint is already set when drawing starts.
    painter.drawPixmap(topLeft, pixmapFor(painter, picture));
}

void drawPicture(QPainter &painter, const QRect &stretchedTo, const Picture &picture)
{
    // The hint depends on the ratios alone, not on how far the box stretches the picture.
    painter.drawPixmap(stretchedTo, pixmapFor(painter, picture));
}
