// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: prints the paths of the two help documents, one a line, for the folder
// this program was started from, then runs the two help commands. Started with "desktop",
// they hand their URLs to the desktop as in the game; otherwise it prints the URLs.
#include "helpdocuments.h"
#include "hyperlink.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstring>
#include <memory>

int main(int argc, char *argv[])
{
    const bool toDesktop = argc > 1 && std::strcmp(argv[1], "desktop") == 0;
    // The desktop's opener belongs to the windowing system's platform.
    const std::unique_ptr<QCoreApplication> app = toDesktop
        ? std::make_unique<QGuiApplication>(argc, argv)
        : std::make_unique<QCoreApplication>(argc, argv);
    QTextStream out(stdout);
    out << helpDocumentPath(HelpLanguage::Czech) << '\n'
        << helpDocumentPath(HelpLanguage::English) << '\n';
    if (!toDesktop)
        HyperLink::setOpener([&out](const QUrl &url) { out << url.toEncoded() << '\n'; });
    HyperLink::OpenDocument(helpDocumentPath(HelpLanguage::Czech));
    HyperLink::OpenDocument(helpDocumentPath(HelpLanguage::English));
    return 0;
}
