// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: which control a press belongs to.
#pragma once

class QMouseEvent;
class QWidget;

// The second press of a double-click belongs to the control that took the first press.
// When the first click hid the control or its window, the second press lands on whatever
// lies there now, and must not act on it; on the same control a double-click counts as
// two clicks. The picture and label controls ask here on every press and release.
namespace PressOwner {

// Whether `control` takes this press (a plain press, or the second press of a
// double-click); a press it takes makes it the owner of the press.
bool take(QWidget *control, const QMouseEvent *event);

// Whether this release ends a click on `control`: the left button let go inside it, ending
// a press it took.
bool endsClick(const QWidget *control, const QMouseEvent *release);

} // namespace PressOwner
