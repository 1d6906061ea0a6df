// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the fonts the windows ask for by name.
#include "controlfont.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QtMath>

namespace {

void substituteMissingFaces()
{
    static const bool done = [] {
        // Where the system has no faces (in the browser), the stand-ins travel inside the
        // program as resources; elsewhere there are none and the system's own serve.
        const QDir carried(QStringLiteral(":/faces"));
        for (const QString &face : carried.entryList(QDir::Files))
            QFontDatabase::addApplicationFont(carried.filePath(face));
        // Liberation Sans has Arial's metrics, and stands in for the old bitmap face too.
        const QStringList plainSans
            = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
        for (const QString &family : {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")})
            QFont::insertSubstitutions(family, plainSans);
        QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                                   QStringList() << QStringLiteral("Comic Neue")
                                                 << QStringLiteral("DejaVu Sans"));
        // Nor does Qt carry a face of its own there: the application's default face is the
        // plain stand-in, so that no text falls back to an arbitrary one.
        if (!carried.isEmpty()) {
            QFont applicationFont = QGuiApplication::font();
            applicationFont.setFamily(plainSans.first());
            QGuiApplication::setFont(applicationFont);
        }
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

QFont controlFont(const QString &family, qreal points, Weight weight)
{
    substituteMissingFaces();
    QFont font(family);
    font.setPixelSize(qRound(points * 96 / 72));
    font.setBold(weight == Weight::Bold);
    return font;
}

QFont defaultControlFont()
{
    return controlFont(QStringLiteral("MS Sans Serif"), 8, Weight::Regular);
}
