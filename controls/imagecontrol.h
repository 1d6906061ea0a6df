// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: a control that shows one picture and answers presses and clicks.
#pragma once

#include "picture.h"

#include <QWidget>

// Shows its picture at natural size from the top-left corner, or stretched to its box, and
// lets transparent pixels show what lies below. It draws the picture's file for the device
// pixel ratio of the window it is on, decoded when a paint first needs it. A press
// anywhere in its box is its own: it never reaches a control beneath, whether or not anything
// listens. The second press of a double-click counts only where the first press did (PressOwner).
class ImageControl : public QWidget
{
    Q_OBJECT

public:
    enum class Fit { NaturalSize, Stretch };
    enum class Border { None, FlatSingle };

    ImageControl(QWidget *parent, const QRect &geometry, const Picture &picture,
                 Fit fit = Fit::NaturalSize, Border border = Border::None);

    Picture picture() const { return m_picture; }
    void setPicture(const Picture &picture);

signals:
    // The button went down on the control.
    void pressed(Qt::MouseButton button);
    // The left button went down and came up again on the control.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Picture m_picture;
    Fit m_fit;
    Border m_border;
};
