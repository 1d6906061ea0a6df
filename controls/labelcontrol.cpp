// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: a caption on a transparent ground, which may answer clicks.
#include "labelcontrol.h"

#include "pressowner.h"

#include <QMouseEvent>

LabelControl::LabelControl(QWidget *parent, const QRect &geometry, const QString &caption,
                           const QFont &font, const QColor &colour, Qt::Alignment alignment)
    : QLabel(caption, parent)
{
    setGeometry(geometry);
    setFont(font);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(alignment | Qt::AlignTop);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

// Qt hands the second press of a double-click here too.
void LabelControl::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    PressOwner::take(this, event);
}

void LabelControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (PressOwner::endsClick(this, event))
        emit clicked();
}
