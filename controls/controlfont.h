// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the fonts the windows ask for by name.
#pragma once

#include <QFont>

enum class Weight { Regular, Bold };

// The named face at a point size laid out for 96 dots per inch, so that captions keep
// their places at any screen resolution. Faces missing on the desktop fall back to
// metric-compatible or similar ones: "Arial" and "MS Sans Serif" to Liberation Sans,
// "Comic Sans MS" to Comic Neue.
QFont controlFont(const QString &family, qreal points, Weight weight);

// The window's default user-interface font, "MS Sans Serif" 8 pt.
QFont defaultControlFont();
