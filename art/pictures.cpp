// Code Pelmar: the pictures every window shows, built into the executable.
#include "pictures.h"

namespace Pictures {

QPixmap pixmap(const QString &name)
{
    return QPixmap(QStringLiteral(":/pictures/") + name);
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
