// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: a container with a flat outline and a caption set into its top edge.
#include "framedgroupbox.h"

#include "groundcolours.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Where the caption starts, and the ground left clear on either side of it.
constexpr int CaptionIndent = 8;
constexpr int CaptionMargin = 1;

} // namespace

FramedGroupBox::FramedGroupBox(QWidget *parent, const QRect &geometry, const QString &caption,
                               const QFont &font, const QColor &ground, const QColor &captionColour)
    : QWidget(parent)
    , m_caption(caption)
    , m_captionColour(captionColour)
{
    setGeometry(geometry);
    setFont(font);
    fillWithGround(*this, ground);
}

void FramedGroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());

    // The outline runs through the middle of the caption's line, as on a group box.
    const int outlineTop = metrics.height() / 2;
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, outlineTop, -1, -1));

    const QRect captionBox(CaptionIndent, 0, metrics.horizontalAdvance(m_caption),
                           metrics.height());
    painter.fillRect(captionBox.adjusted(-CaptionMargin, 0, CaptionMargin, 0),
                     palette().color(QPalette::Window));
    painter.setPen(m_captionColour);
    painter.drawText(captionBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}

void FramedGroupBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}
