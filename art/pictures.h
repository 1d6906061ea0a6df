// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the pictures every window shows, built into the executable.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Pictures {

// The picture of that name ("Bottle1", "BlankMug", "AboutPhoto", ...); null for an unknown
// name. Where the application's device pixel ratio is above 1, the picture made for twice
// the density, with a device pixel ratio of 2 and the same size in logical pixels.
QPixmap pixmap(const QString &name);

// The program's icon, with its 16, 32 and 48 px images.
QIcon appIcon();

} // namespace Pictures
