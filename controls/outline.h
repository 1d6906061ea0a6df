// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: a rectangle outline that takes no presses.
#pragma once

#include <QWidget>

// A 1-px line along the edge of its box, no fill. Presses pass through it to whatever
// lies below.
class Outline : public QWidget
{
public:
    Outline(QWidget *parent, const QRect &geometry, const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};
