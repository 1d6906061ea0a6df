// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: a container with a flat outline and a caption set into its top edge.
#pragma once

#include <QWidget>

// Children are placed relative to the box's own top-left corner. The box lies above the
// pictures and labels of its window, and a press on its ground goes no further.
class FramedGroupBox : public QWidget
{
public:
    FramedGroupBox(QWidget *parent, const QRect &geometry, const QString &caption,
                   const QFont &font, const QColor &ground, const QColor &captionColour);

    QString caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_caption;
    QColor m_captionColour;
};
