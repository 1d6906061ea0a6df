// Code Pelmar: start-up.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel placeholder(QStringLiteral("Code Pelmar"));
    placeholder.show();
    return app.exec();
}
