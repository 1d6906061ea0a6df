// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the drawing order of sibling controls.
#pragma once

#include <QList>
#include <QWidget>

// Stacks the given siblings so that the first lies on top and the last at the bottom,
// above any sibling not named.
inline void stackTopFirst(const QList<QWidget *> &topFirst)
{
    for (auto it = topFirst.rbegin(); it != topFirst.rend(); ++it)
        (*it)->raise();
}
