// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the pictures every window shows, built into the executable.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Pictures {

// Each picture comes in two files: one for a screen of one device pixel per logical pixel,
// and "<Name>@2x", made for twice the density, which Qt reduces above a ratio of 1 and
// below 2.
enum class Set { Standard, Dense };
Set setFor(qreal devicePixelRatio);

// The picture of that name ("Bottle1", "BlankMug", "AboutPhoto", ...) from the set for a
// window of that device pixel ratio; the 2x file has a device pixel ratio of 2 and the
// same size in logical pixels. Null for an unknown name.
QPixmap pixmap(const QString &name, qreal devicePixelRatio);

// The program's icon, with its 16, 32 and 48 px images.
QIcon appIcon();

} // namespace Pictures
