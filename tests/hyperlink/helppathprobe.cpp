// Code Pelmar tests: prints the URLs that the two help commands hand to the desktop, one
// a line, for the folder this program was started from.
#include "helpdocuments.h"
#include "hyperlink.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    HyperLink::setOpener([&out](const QUrl &url) { out << url.toEncoded() << '\n'; });
    HyperLink::OpenDocument(helpDocumentPath(HelpLanguage::Czech));
    HyperLink::OpenDocument(helpDocumentPath(HelpLanguage::English));
    return 0;
}
