// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: a control that shows one picture and answers presses and clicks.
#include "imagecontrol.h"

#include "picturedrawing.h"
#include "pressowner.h"

#include <QMouseEvent>
#include <QPainter>

ImageControl::ImageControl(QWidget *parent, const QRect &geometry, const Picture &picture, Fit fit,
                           Border border)
    : QWidget(parent)
    , m_picture(picture)
    , m_fit(fit)
    , m_border(border)
{
    setGeometry(geometry);
}

void ImageControl::setPicture(const Picture &picture)
{
    m_picture = picture;
    update();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inside = m_border == Border::FlatSingle ? rect().adjusted(1, 1, -1, -1) : rect();
    painter.save();
    painter.setClipRect(inside);
    if (m_fit == Fit::Stretch)
        drawPicture(painter, inside, m_picture);
    else
        drawPicture(painter, inside.topLeft(), m_picture);
    painter.restore();
    // The border goes on last, as four bands of one logical pixel: at fractional ratios
    // the picture's edge must not paint over it.
    if (m_border == Border::FlatSingle) {
        const QRect all = rect();
        for (const QRect &band :
             {QRect(0, 0, all.width(), 1), QRect(0, all.height() - 1, all.width(), 1),
              QRect(0, 0, 1, all.height()), QRect(all.width() - 1, 0, 1, all.height())})
            painter.fillRect(band, Qt::black);
    }
}

// Qt hands the second press of a double-click here too.
void ImageControl::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (PressOwner::take(this, event))
        emit pressed(event->button());
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (PressOwner::endsClick(this, event))
        emit clicked();
}
