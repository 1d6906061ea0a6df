// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the hand-off of documents and links to the desktop.
#include "hyperlink.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>

#include <utility>

namespace HyperLink {

namespace {

void openWithDesktop(const QUrl &url)
{
    // The desktop starts the handler on its own; a failure changes nothing for the game.
    QDesktopServices::openUrl(url);
}

Opener &currentOpener()
{
    static Opener opener = openWithDesktop;
    return opener;
}

// A link is handed on as written; anything else is a file path, whose spaces, '#' and
// letters of any script must reach the desktop as part of the path.
QUrl urlFor(const QString &text)
{
    if (text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return QUrl(text);
#ifdef Q_OS_WASM
    // The page serves the program's files beside itself: a file goes by its path relative to
    // the program's folder, which the browser resolves against the page.
    QUrl url;
    url.setPath(QDir(QCoreApplication::applicationDirPath()).relativeFilePath(text));
    return url;
#else
    return QUrl::fromLocalFile(text);
#endif
}

} // namespace

void OpenDocument(const QString &text)
{
    currentOpener()(urlFor(text));
}

Opener setOpener(Opener opener)
{
    return std::exchange(currentOpener(), std::move(opener));
}

} // namespace HyperLink
