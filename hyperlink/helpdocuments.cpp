// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: where the help documents lie.
#include "helpdocuments.h"

#include <QCoreApplication>
#include <QDir>

QString helpDocumentPath(HelpLanguage language)
{
    const QString fileName = language == HelpLanguage::Czech
        ? QStringLiteral("CodePelmarCzech.txt")
        : QStringLiteral("CodePelmarEnglish.txt");
    const QChar separator = QDir::separator();
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + separator
        + QStringLiteral("Help") + separator + fileName;
}
