// Code Pelmar: the pictures every window shows, built into the executable.
#include "pictures.h"

namespace Pictures {

QPixmap pixmap(const QString &name)
{
    return QPixmap(QStringLiteral(":/pictures/") + name);
}

QIcon appIcon()
{
    return QIcon(QStringLiteral(":/pictures/AppIcon"));
}

} // namespace Pictures
