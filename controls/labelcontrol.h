// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: a caption on a transparent ground, which may answer clicks.
#pragma once

#include <QLabel>

// A label breaks its caption into lines at its width and keeps runs of spaces, so that
// spaces can push words onto lines of their own. A press on it never reaches a control
// beneath, and the second press of a double-click counts only where the first press did
// (PressOwner).
class LabelControl : public QLabel
{
    Q_OBJECT

public:
    LabelControl(QWidget *parent, const QRect &geometry, const QString &caption,
                 const QFont &font, const QColor &colour, Qt::Alignment alignment);

signals:
    // The left button went down and came up again on the label.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
