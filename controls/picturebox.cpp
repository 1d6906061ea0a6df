// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: a container that clips its children, on a ground colour, inside a border.
#include "picturebox.h"

#include "groundcolours.h"

PictureBox::PictureBox(QWidget *parent, const QRect &geometry, const QColor &ground,
                       Border border)
    : QFrame(parent)
    , m_client(new QWidget(this))
{
    setGeometry(geometry);
    fillWithGround(*this, ground);
    // The border's line.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    switch (border) {
    case Border::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Border::FlatSingle:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        break;
    case Border::Sunken3D:
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        break;
    }
    m_client->setGeometry(contentsRect());
}
