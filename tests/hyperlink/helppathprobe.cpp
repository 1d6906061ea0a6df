// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: prints the paths of the two help documents, then the URLs that the two
// help commands hand to the desktop, one a line, for the folder this program was started from.
#include "helpdocuments.h"
#include "hyperlink.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << helpDocumentPath(HelpLanguage::Czech) << '\n'
        << helpDocumentPath(HelpLanguage::English) << '\n';
    HyperLink::setOpener([&out](const QUrl &url) { out << url.toEncoded() << '\n'; });
    HyperLink::OpenDocument(helpDocumentPath(HelpLanguage::Czech));
    HyperLink::OpenDocument(helpDocumentPath(HelpLanguage::English));
    return 0;
}
