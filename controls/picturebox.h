// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: a container that clips its children, on a ground colour, inside a border.
#pragma once

#include <QFrame>

// Children go into client(), which lies inside the border: a 481 x 489 box with a 1-px
// border gives them 479 x 487 pixels, measured from inside the border.
class PictureBox : public QFrame
{
public:
    enum class Border { None, FlatSingle, Sunken3D };

    PictureBox(QWidget *parent, const QRect &geometry, const QColor &ground, Border border);

    QWidget *client() const { return m_client; }

private:
    QWidget *m_client;
};
