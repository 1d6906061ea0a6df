// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: the scale a run asked for.
#pragma once

#include <QtGlobal>

// The scale factor in QT_SCALE_FACTOR, which the scaled runs set; 1 when it is unset, as Qt
// reads it, so that a suite run directly checks what it checks under CTest.
inline qreal requestedScale()
{
    bool isNumber = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
    return isNumber ? scale : 1;
}
