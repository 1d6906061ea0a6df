// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: which control a press belongs to.
#include "pressowner.h"

#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace PressOwner {

namespace {
// The control that took the latest press; a refused double-click press leaves none.
QPointer<QWidget> owner;
} // namespace

bool take(QWidget *control, const QMouseEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick && owner != control) {
        owner = nullptr;
        return false;
    }
    owner = control;
    return true;
}

bool endsClick(const QWidget *control, const QMouseEvent *release)
{
    return owner == control && release->button() == Qt::LeftButton
        && control->rect().contains(release->position().toPoint());
}

} // namespace PressOwner
