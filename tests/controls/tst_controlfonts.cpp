// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: the faces the captions ask for by name, and what stands in for them.
#include "controlfont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

class ControlFontsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void missingFacesHaveStandIns_data();
    void missingFacesHaveStandIns();
};

// Without the game's own substitutions, which the first control font puts in place, a face
// the system lacks comes out as some other face than its stand-in under the bare
// fontconfig; else its row below would pass whatever the game does. (Under Wine, Qt reads
// one folder of faces with no rules at all, and falls back to its first face.)
void ControlFontsTest::initTestCase()
{
#ifdef BARE_FONTCONFIG
    const QList<std::pair<const char *, const char *>> standIns
        = {{"Arial", "Liberation Sans"}, {"MS Sans Serif", "Liberation Sans"},
           {"Comic Sans MS", "Comic Neue"}};
    for (const auto &[family, standIn] : standIns) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family)))
            continue;
        const QString unsubstituted = QFontInfo(QFont(QString::fromLatin1(family))).family();
        QVERIFY2(unsubstituted != QLatin1String(standIn),
                 qPrintable(QStringLiteral("%1 comes out as %2 without the game's help: the "
                                           "fonts' own rules stand in for it")
                                .arg(QString::fromLatin1(family), unsubstituted)));
    }
#endif
}

void ControlFontsTest::missingFacesHaveStandIns_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("standIn");

    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
    QTest::newRow("Comic Sans MS") << "Comic Sans MS"
                                   << "Comic Neue";
}

// The captions ask for the faces of Windows; where the system lacks one, as a Linux
// desktop and Wine do, they are drawn with a face of the same metrics, and a system that
// has it draws with it.
void ControlFontsTest::missingFacesHaveStandIns()
{
    QFETCH(QString, family);
    QFETCH(QString, standIn);
    const QString expected = QFontDatabase::hasFamily(family) ? family : standIn;
    QCOMPARE(QFontInfo(controlFont(family, 9.75, Weight::Bold)).family(), expected);
}

int main(int argc, char *argv[])
{
#ifdef BARE_FONTCONFIG
    // Read before the first face is looked up: the system's faces, none of its rules.
    qputenv("FONTCONFIG_FILE", BARE_FONTCONFIG);
#endif
    QApplication app(argc, argv);
    ControlFontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_controlfonts.moc"
