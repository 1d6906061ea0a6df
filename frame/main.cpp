// Code Pelmar: start-up.
#include "missingdisplay.h"
#include "windowflow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const QtMessageHandler standardHandler = qInstallMessageHandler(reportMissingDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(standardHandler);
    QApplication::setApplicationName(QStringLiteral("Code Pelmar"));
    QApplication::setApplicationVersion(QStringLiteral(CODE_PELMAR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(CODE_PELMAR_DESKTOP_ID));

    WindowFlow windows;
    windows.start();
    return app.exec();
}
