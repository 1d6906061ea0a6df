// Code Pelmar: the pictures every window shows, built into the executable.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Pictures {

// The picture of that name ("Bottle1", "BlankMug", "AboutPhoto", ...); null for an unknown
// name.
QPixmap pixmap(const QString &name);

// The program's icon, with its 16, 32 and 48 px images.
QIcon appIcon();

} // namespace Pictures
