// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: what the game's four windows have in common.
#include "borderlesswindow.h"

#include "groundcolours.h"

#include <QCloseEvent>
#include <QScreen>

BorderlessWindow::BorderlessWindow(const QString &title, const QSize &clientSize,
                                   const QColor &ground, Placement placement)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_placement(placement)
{
    setWindowTitle(title);
    setFixedSize(clientSize);
    fillWithGround(*this, ground);
}

void BorderlessWindow::setVisible(bool visible)
{
    if (visible && !m_placed) {
        m_placed = true;
        if (m_placement == Placement::CentredOnScreen) {
            const QRect available = screen()->availableGeometry();
            move(available.center() - rect().center());
        }
    }
    QWidget::setVisible(visible);
}

void BorderlessWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit closeRequested();
}
