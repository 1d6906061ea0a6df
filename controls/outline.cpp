// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: a rectangle outline that takes no presses.
#include "outline.h"

#include <QPainter>

Outline::Outline(QWidget *parent, const QRect &geometry, const QColor &colour)
    : QWidget(parent)
    , m_colour(colour)
{
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Outline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_colour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
