// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the pictures every window shows.
#include "pictures.h"

namespace Pictures {

Set setFor(qreal devicePixelRatio)
{
    return devicePixelRatio > 1 ? Set::Dense : Set::Standard;
}

QString resourcePath(const QString &name, Set set)
{
    const QString path = QStringLiteral(":/pictures/") + name;
    return set == Set::Dense ? path + QStringLiteral("@2x") : path;
}

QPixmap pixmap(const QString &name, Set set)
{
    // Qt's image reader gives a picture named "<Name>@2x" a device pixel ratio of 2, so it
    // paints into the same logical box as the 1x one.
    return QPixmap(resourcePath(name, set));
}

// Built from the icon's PNG images rather than AppIcon.ico: Qt's icon reader ignores the
// 1-bit mask of 24-bit icon images, which would leave the corners black.
QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/AppIcon%1").arg(size), QSize(size, size));
    return icon;
}

} // namespace Pictures
