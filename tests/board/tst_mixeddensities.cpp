// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the board on a desktop of two screens side by side, 1280 x 1024 pixels each,
// the first at 200 % and the second at 100 %, as a laptop beside an external monitor.
// Each window draws the pictures made for its own screen, whatever the other screen is.
#include "boarddriver.h"

#include <QScreen>
#include <QtTest>

using namespace boardtest;

namespace {

QScreen *screenAtRatio(qreal ratio)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

// The first row judged, the second filled: eight holes with bottles, twelve empty.
const Row FirstRow = {7, 5, 9, 10};
const Row SecondRow = {1, 8, 2, 6};

// Every hole of the five rows on show, compared with the file made for the ratio, device
// pixel for device pixel. Empty when all match, else the first difference.
QString holesMismatch(Form1 &form, int ratio)
{
    const QImage shown = screen(form);
    if (shown.size() != Board::Size * ratio)
        return QStringLiteral("the window is drawn at %1 x %2 device pixels")
            .arg(shown.width())
            .arg(shown.height());
    const QString density = ratio == 2 ? QStringLiteral("@2x") : QString();
    for (int hole = 0; hole < 5 * model::Columns; ++hole) {
        const int row = hole / model::Columns;
        const model::Piece kind = row == 0 ? FirstRow[hole % model::Columns]
            : row == 1                     ? SecondRow[hole % model::Columns]
                                           : 0;
        const QString name = kind ? QStringLiteral("Bottle%1").arg(kind) : "EmptyHole";
        QPixmap file(QStringLiteral(":/pictures/") + name + density);
        if (!kind) // holes stretch the empty hole's picture to their own size
            file = file.scaled(QSize(88, 88) * ratio);
        // Columns 40 to 79 of a hole, which no mug covers.
        const QString mismatch = pictureMismatch(shown, holeTopLeft(form, hole) * ratio, file,
                                                 QRect(40 * ratio, 0, 40 * ratio, 88 * ratio));
        if (!mismatch.isEmpty())
            return QStringLiteral("hole %1 (%2): ").arg(hole).arg(name) + mismatch;
    }
    return {};
}

} // namespace

class MixedDensitiesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holesShowTheFilesOfTheirScreen_data();
    void holesShowTheFilesOfTheirScreen();
    void windowKeepsItsTopLeftOnItsScreen_data();
    void windowKeepsItsTopLeftOnItsScreen();
};

void MixedDensitiesTest::initTestCase()
{
    // A run without the two screens would prove nothing.
    QVERIFY(screenAtRatio(2) && screenAtRatio(1) && QGuiApplication::screens().size() == 2);
}

void MixedDensitiesTest::holesShowTheFilesOfTheirScreen_data()
{
    QTest::addColumn<int>("openedAt");
    QTest::addColumn<int>("movedTo");
    QTest::newRow("on the 2x screen") << 2 << 2;
    QTest::newRow("on the 1x screen") << 1 << 1;
    QTest::newRow("moved from the 2x screen to the 1x screen") << 2 << 1;
    QTest::newRow("moved from the 1x screen to the 2x screen") << 1 << 2;
}

void MixedDensitiesTest::holesShowTheFilesOfTheirScreen()
{
    QFETCH(int, openedAt);
    QFETCH(int, movedTo);
    auto form = std::make_unique<Form1>(std::make_unique<FixedCode>(Row {1, 2, 3, 4}));
    form->setScreen(screenAtRatio(openedAt));
    form->Vycistení();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    playRow(*form, FirstRow);
    fillCurrentRow(*form, SecondRow);
    QCOMPARE(form->devicePixelRatioF(), openedAt);
    QCOMPARE(holesMismatch(*form, openedAt), QString());

    if (movedTo != openedAt) {
        QScreen *target = screenAtRatio(movedTo);
        form->move(target->geometry().topLeft());
        QTRY_COMPARE(form->screen(), target);
        // Qt 6.8 moves a window to a screen of another density in two steps, on the X11
        // platform as offscreen: it takes the new screen at the size in device pixels it had
        // (1474 x 1010 logical pixels coming from the 2x screen, 369 x 253 from the 1x one),
        // and gives it back its own size with the next events. What stays on the screen is
        // the window at its own size; Qt 6.4 does both at once.
        QTRY_COMPARE(form->size(), Board::Size);
        QCOMPARE(form->devicePixelRatioF(), movedTo);
        QCOMPARE(holesMismatch(*form, movedTo), QString());
    }
}

void MixedDensitiesTest::windowKeepsItsTopLeftOnItsScreen_data()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QPoint>("topLeft");
    // The board's 737 x 505, stated here on its own, centred on 1280 x 1024 logical pixels.
    QTest::newRow("fits its screen: centred") << 1 << QPoint(1280 + 271, 259);
    // 640 x 512 logical pixels: too narrow, so it stands at the screen's left edge; high
    // enough, so still centred from top to bottom.
    QTest::newRow("wider than its screen: at its left edge") << 2 << QPoint(0, 3);
}

void MixedDensitiesTest::windowKeepsItsTopLeftOnItsScreen()
{
    QFETCH(int, ratio);
    QFETCH(QPoint, topLeft);
    Form1 form(std::make_unique<FixedCode>(Row {1, 2, 3, 4}));
    form.setScreen(screenAtRatio(ratio));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.frameGeometry().topLeft(), topLeft);
}

// The suite sets up its two screens itself, on the offscreen platform, whatever the run's
// environment names: the screens of twoscreens.json, scaled 2 and 1 each, and no scale of the
// whole application on top.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TWO_SCREENS);
    qputenv("QT_SCREEN_SCALE_FACTORS", "2;1");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    QApplication app(argc, argv);
    MixedDensitiesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mixeddensities.moc"
