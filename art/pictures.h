// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the pictures every window shows, as Qt resources: built into the desktop
// programs, brought by the page in the browser (picturefiles.h).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <cstddef>

namespace Pictures {

// Each picture comes in two files, one in each set: one for a screen of one device pixel per
// logical pixel, and "<Name>@2x", made for twice the density, which Qt reduces above a ratio
// of 1 and below 2. A set's number indexes what is kept for each.
enum class Set { Standard, Dense };
inline constexpr std::size_t SetCount = 2;
// The set for a window of that device pixel ratio: the dense one for every ratio above 1.
Set setFor(qreal devicePixelRatio);

// The picture's resource: ":/pictures/Bottle1", or ":/pictures/Bottle1@2x" in the dense set.
QString resourcePath(const QString &name, Set set);

// The picture of that name ("Bottle1", "BlankMug", "AboutPhoto", ...) from the set given;
// the 2x file has a device pixel ratio of 2 and the same size in logical pixels. Null for an
// unknown name.
QPixmap pixmap(const QString &name, Set set);
// The same from the set for a window of that device pixel ratio.
inline QPixmap pixmap(const QString &name, qreal devicePixelRatio)
{
    return pixmap(name, setFor(devicePixelRatio));
}

// The program's icon, with its 16, 32 and 48 px images.
QIcon appIcon();

} // namespace Pictures
