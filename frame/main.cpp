// Code Pelmar: start-up.
#include "windowflow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Code Pelmar"));
    QApplication::setApplicationVersion(QStringLiteral(CODE_PELMAR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(CODE_PELMAR_DESKTOP_ID));

    WindowFlow windows;
    windows.start();
    return app.exec();
}
