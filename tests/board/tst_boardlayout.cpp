// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the board window as the player sees it, and which control takes a press.
#include "boarddriver.h"
#include "requestedscale.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <functional>

using namespace boardtest;

namespace {

// How the pictures would look drawn by one painter straight onto an image at the ratio:
// a logical area of the window on its ground, with the pictures placed in it.
QImage drawnInOnePiece(QSize logicalSize, qreal ratio, const QColor &ground,
                       const std::function<void(QPainter &)> &paint)
{
    QImage image((QSizeF(logicalSize) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio > 1);
    paint(painter);
    return image;
}

// The device pixels of a logical area whose corners fall on device pixels.
QImage deviceArea(const QImage &screen, QRect logical, qreal ratio)
{
    return screen
        .copy(QRectF(QRectF(logical).topLeft() * ratio, QSizeF(logical.size()) * ratio).toRect())
        .convertToFormat(QImage::Format_RGB32);
}

// The first pixel where the window shows something other than the expected picture,
// beyond the rounding of smooth reduction at different offsets; empty if none.
QString visibleDifference(const QImage &shown, const QImage &expected)
{
    if (shown.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > 4 || qAbs(qGreen(a) - qGreen(b)) > 4
                || qAbs(qBlue(a) - qBlue(b)) > 4)
                return QStringLiteral("device pixel (%1, %2)").arg(x).arg(y);
        }
    return {};
}

} // namespace

class BoardLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void windowItself();
    void labelsAsDesigned_data();
    void labelsAsDesigned();
    void pressGoesToTopmostControl_data();
    void pressGoesToTopmostControl();
    void groundsAndOutlines_data();
    void groundsAndOutlines();
    void picturesAtCreation();
    void paletteBottlesOverlap_data();
    void paletteBottlesOverlap();
    void viewportShowsFiveRows();
    void holeShowsThePictureMadeForTheDensity();
    void abuttingPicturesMeetWithoutSeams();
    void selectedPieceKeepsItsBorderOnEverySide();
};

void BoardLayoutTest::windowItself()
{
    auto form = startedBoard();
    QCOMPARE(form->windowTitle(), QStringLiteral("Code Pelmar  Game"));
    // The design's size, stated here on its own rather than read from the windows' table.
    QCOMPARE(form->size(), QSize(737, 505));
    QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(form->windowIcon().pixmap(32).toImage(), Pictures::appIcon().pixmap(32).toImage());
    const QPoint offCentre
        = form->frameGeometry().center() - form->screen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 1, "first shown centred on the screen");
}

void BoardLayoutTest::labelsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize"); // the point size at 96 dpi
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<Qt::Alignment>("alignment");

    const QColor buttonText = QPalette().color(QPalette::ButtonText);
    const QColor yellow(255, 255, 0);
    const QColor white(Qt::white);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    QTest::newRow("first row number") << "Label1(0)"
                                      << "1"
                                      << "Comic Sans MS" << 27 << true << buttonText << centred;
    QTest::newRow("last row number") << "Label1(9)"
                                     << "10"
                                     << "Comic Sans MS" << 27 << true << buttonText << centred;
    QTest::newRow("legend: Incorrect") << "Label3(0)"
                                       << "Incorrect"
                                       << "MS Sans Serif" << 11 << false << white << centred;
    QTest::newRow("legend: Correct") << "Label3(1)"
                                     << "Correct"
                                     << "MS Sans Serif" << 11 << false << white << centred;
    QTest::newRow("legend: Elsewhere") << "Label3(2)"
                                       << "Elsewhere"
                                       << "MS Sans Serif" << 11 << false << white << centred;
    QTest::newRow("palette caption") << "Label2"
                                     << "Pelmar's menu"
                                     << "MS Sans Serif" << 11 << false << white << centred;
    QTest::newRow("Help Czech") << "Label4(0)"
                                << "Help Czech"
                                << "MS Sans Serif" << 16 << true << yellow << left;
    QTest::newRow("Help English") << "Label4(1)"
                                  << "Help English"
                                  << "MS Sans Serif" << 16 << true << yellow << left;
}

void BoardLayoutTest::labelsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(Qt::Alignment, alignment);
    auto form = startedBoard();
    auto *label = control<QLabel>(*form, name);

    QCOMPARE(label->text(), caption);
    QCOMPARE(label->font().family(), family);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QCOMPARE(label->alignment(), alignment);
    // The caption is drawn in its colour: small captions are smoothed, so their strokes
    // come near it.
    const QImage shown
        = screen(*form).copy(QRect(label->mapTo(form.get(), QPoint()), label->size()));
    const auto nearColour = [&colour](QColor pixel) {
        return qAbs(pixel.red() - colour.red()) < 48 && qAbs(pixel.green() - colour.green()) < 48
            && qAbs(pixel.blue() - colour.blue()) < 48;
    };
    bool inked = false;
    for (int y = 0; y < shown.height() && !inked; ++y) {
        for (int x = 0; x < shown.width() && !inked; ++x)
            inked = nearColour(shown.pixelColor(x, y));
    }
    QVERIFY(inked);
}

void BoardLayoutTest::pressGoesToTopmostControl_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("receiver"); // empty: no control takes the press

    QTest::newRow("left bottle, outside part cut off") << QPoint(0, 76) << "Image2(0)";
    QTest::newRow("left bottle up to 47 px") << QPoint(47, 76) << "Image2(0)";
    QTest::newRow("right bottle from 48 px") << QPoint(48, 76) << "Image2(1)";
    QTest::newRow("right bottle to its edge") << QPoint(79, 76) << "Image2(1)";
    QTest::newRow("palette outline lets presses through") << QPoint(8, 250) << "Image2(4)";
    QTest::newRow("fourth row, left bottle up to 47 px") << QPoint(47, 340) << "Image2(6)";
    QTest::newRow("fourth row, right bottle from 48 px") << QPoint(48, 340) << "Image2(7)";
    QTest::newRow("gap before the fifth row") << QPoint(20, 388) << "";
    QTest::newRow("caption over the first palette row") << QPoint(40, 36) << "";
    QTest::newRow("first palette row below the caption") << QPoint(40, 41) << "Image2(0)";
    QTest::newRow("legend outline lets presses through") << QPoint(88, 180) << "Image4(2)";
    QTest::newRow("hidden blank legend mug") << QPoint(100, 440) << "";
    QTest::newRow("hole left of the next mug") << QPoint(376, 70) << "Image1(0)";
    QTest::newRow("mug over the hole to its left") << QPoint(377, 70) << "Image3(1)";
    QTest::newRow("mug over the hole below") << QPoint(300, 113) << "Image3(0)";
    QTest::newRow("hole below the mug") << QPoint(300, 114) << "Image1(4)";
    QTest::newRow("mug over the row number") << QPoint(283, 70) << "Image3(0)";
    QTest::newRow("OK left of the viewport") << QPoint(247, 150) << "Image8";
    QTest::newRow("OK under the viewport") << QPoint(248, 150) << "";
    QTest::newRow("OK's last column under the viewport") << QPoint(257, 150) << "";
    QTest::newRow("arrow column under the board area") << QPoint(681, 229) << "";
    QTest::newRow("arrow beside the board area") << QPoint(682, 229) << "Image9(0)";
    QTest::newRow("row 6 below the viewport") << QPoint(300, 500) << "";
}

// Every picture control reports its presses, handled or not, so the receiver is
// whichever control the window gave the press to.
void BoardLayoutTest::pressGoesToTopmostControl()
{
    QFETCH(QPoint, at);
    QFETCH(QString, receiver);
    auto form = startedBoard();
    fillCurrentRow(*form, {5, 6, 7, 8});
    QVERIFY(okShown(*form));

    QStringList receivers;
    for (ImageControl *picture : form->findChildren<ImageControl *>()) {
        connect(picture, &ImageControl::pressed, this,
                [&receivers, picture] { receivers << picture->objectName(); });
    }
    click(*form, at);

    QCOMPARE(receivers, receiver.isEmpty() ? QStringList() : QStringList(receiver));
}

void BoardLayoutTest::groundsAndOutlines_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");

    const QColor windowGreen(0, 128, 0);
    const QColor boardGreen(0, 198, 0);
    QTest::newRow("window") << QPoint(200, 350) << windowGreen;
    QTest::newRow("hidden OK") << QPoint(200, 150) << windowGreen;
    QTest::newRow("board area inside the viewport border") << QPoint(249, 9) << boardGreen;
    QTest::newRow("viewport right of the board area") << QPoint(700, 100) << boardGreen;
    QTest::newRow("palette outline over a bottle") << QPoint(8, 300) << QColor(Qt::white);
    QTest::newRow("palette outline, right edge") << QPoint(80, 300) << QColor(Qt::white);
    QTest::newRow("legend outline over its mug") << QPoint(88, 180) << QColor(Qt::white);
    QTest::newRow("legend outline, bottom edge") << QPoint(120, 384) << QColor(Qt::white);
}

void BoardLayoutTest::groundsAndOutlines()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    auto form = startedBoard();
    QCOMPARE(screen(*form).pixelColor(at), colour);
}

void BoardLayoutTest::picturesAtCreation()
{
    auto form = startedBoard();
    for (int i : {0, 3, 12, 19})
        QCOMPARE(holeMismatch(*form, i, QStringLiteral("EmptyHole")), QString());
    for (int i : {0, 3, 12, 15})
        QCOMPARE(mugMismatch(*form, i, QStringLiteral("BlankMug")), QString());
    QCOMPARE(selectedPieceMismatch(*form, QStringLiteral("Bottle1")), QString());

    const QImage shown = screen(*form);
    const std::array<std::pair<QPoint, QString>, 8> pictures = {{
        {{88, 0}, QStringLiteral("MainMenuButton")},
        {{88, 40}, QStringLiteral("NewGameButton")},
        {{88, 80}, QStringLiteral("MoveCorrectButton")},
        {{88, 152}, QStringLiteral("RightMug")},
        {{88, 240}, QStringLiteral("ElsewhereMug")},
        {{88, 328}, QStringLiteral("WrongMug")},
        {{681, 209}, QStringLiteral("ArrowUp")},
        {{681, 257}, QStringLiteral("ArrowDown")},
    }};
    for (const auto &[at, name] : pictures) {
        // Outlines run over the legend mugs' left and bottom edges, the board area over
        // the arrows' leftmost column.
        const QPixmap picture = Pictures::pixmap(name, form->devicePixelRatioF());
        const QRect uncovered = picture.rect().adjusted(1, 0, 0, name.endsWith("Mug") ? -1 : 0);
        QVERIFY2(pictureMismatch(shown, at, picture, uncovered).isEmpty(), qPrintable(name));
    }
}

void BoardLayoutTest::paletteBottlesOverlap_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QRect>("visible"); // in picture pixels

    // Left bottles show from column 40 (the window's edge), right of the palette outline
    // at column 48; right bottles from 48 px, column 56 (column 48 for Bottle8), up to the
    // outline at 80 px. The caption covers the first row's top nine pixel rows.
    QTest::newRow("Bottle1") << 1 << QPoint(-40, 32) << QRect(49, 9, 39, 79);
    QTest::newRow("Bottle2") << 2 << QPoint(-8, 32) << QRect(56, 9, 32, 79);
    QTest::newRow("Bottle7") << 7 << QPoint(-40, 296) << QRect(49, 0, 39, 88);
    QTest::newRow("Bottle8") << 8 << QPoint(0, 296) << QRect(48, 0, 32, 88);
    QTest::newRow("Bottle9") << 9 << QPoint(-40, 392) << QRect(49, 0, 39, 88);
    QTest::newRow("Bottle10") << 10 << QPoint(-8, 392) << QRect(56, 0, 24, 88);
}

void BoardLayoutTest::paletteBottlesOverlap()
{
    QFETCH(int, kind);
    QFETCH(QPoint, topLeft);
    QFETCH(QRect, visible);
    auto form = startedBoard();
    QCOMPARE(pictureMismatch(
                 screen(*form), topLeft,
                 Pictures::pixmap(QStringLiteral("Bottle%1").arg(kind), form->devicePixelRatioF()),
                 visible),
             QString());
}

void BoardLayoutTest::viewportShowsFiveRows()
{
    auto form = startedBoard();
    const QPixmap blankMug
        = Pictures::pixmap(QStringLiteral("BlankMug"), form->devicePixelRatioF());
    const QColor border = screen(*form).pixelColor(248, 300);
    QVERIFY(border != QColor(0, 198, 0));

    // Offset 0: rows 1 to 5, row 5's mugs without their lowest 2 px; the border below.
    QCOMPARE(scrollOffset(*form), 0);
    QCOMPARE(pictureMismatch(screen(*form), QPoint(281, 441), blankMug, QRect(0, 0, 55, 55)),
             QString());
    QCOMPARE(screen(*form).pixelColor(317, 496), border);

    // Offset -480: rows 6 to 10, with the lowest 9 px of row 5's mugs at the top.
    for (int step = 0; step < 5; ++step)
        click(*form, Board::ArrowDown);
    QCOMPARE(scrollOffset(*form), -480);
    QCOMPARE(pictureMismatch(screen(*form), QPoint(281, -39), blankMug, QRect(0, 48, 55, 9)),
             QString());
    QCOMPARE(holeMismatch(*form, 20, QStringLiteral("EmptyHole")), QString());
    QCOMPARE(pictureMismatch(screen(*form), QPoint(281, 441), blankMug, QRect(0, 0, 55, 55)),
             QString());
}

// Run at ratios 1 and 2: the window grabs at that many device pixels per logical pixel,
// and a hole that holds a piece shows the bottle's picture made for that density pixel for
// pixel, never an enlargement of the 1x picture.
void BoardLayoutTest::holeShowsThePictureMadeForTheDensity()
{
    auto form = startedBoard();
    const int ratio = qRound(form->devicePixelRatioF());
    // The run asked for this scale: a run that silently fell back to 1 proves nothing.
    QCOMPARE(form->devicePixelRatioF(), requestedScale());
    QCOMPARE(form->devicePixelRatioF(), qreal(ratio));
    const Row kinds = {7, 5, 9, 10};
    fillCurrentRow(*form, kinds);

    const QImage shown = screen(*form);
    QCOMPARE(shown.size(), Board::Size * ratio);
    const QString density = ratio == 2 ? QStringLiteral("@2x") : QString();
    for (int column = 0; column < model::Columns; ++column) {
        const QPixmap bottle(QStringLiteral(":/pictures/Bottle%1").arg(kinds[column]) + density);
        QCOMPARE(bottle.size(), QSize(88, 88) * ratio);
        QCOMPARE(pictureMismatch(shown, holeTopLeft(*form, column) * ratio, bottle,
                                 QRect(40 * ratio, 0, 40 * ratio, 88 * ratio)),
                 QString());
    }
}

// Run at ratios 1.25, 1.5 and 1.75 too: Qt reduces the 2x pictures smoothly, each control into its
// own device pixels, and pictures that abut meet edge to edge. The palette's bottles and the top of
// the first row's holes look exactly as if one painter had drawn them together, with no seam or gap
// of ground between them.
void BoardLayoutTest::abuttingPicturesMeetWithoutSeams()
{
    auto form = startedBoard();
    fillCurrentRow(*form, {7, 3, 7, 8});
    const qreal ratio = form->devicePixelRatioF();
    QCOMPARE(ratio, requestedScale());
    const QImage shown = screen(*form);

    // Inside the outline and below the caption, four rows of two: the rows abut at 120,
    // 208 and 296, and each left bottle covers its right neighbour up to 48 px, where the
    // glass of kinds 7 and 8 meets.
    const QRect palette(12, 44, 64, 340);
    const QImage palettePainted = drawnInOnePiece(
        palette.size(), ratio, QColor(0, 128, 0), [&palette, ratio](QPainter &painter) {
            for (int row = 0; row < 4; ++row) {
                const int top = 32 + 88 * row;
                for (int kind : {2 * row + 2, 2 * row + 1}) {
                    const int left = kind % 2 ? -40 : (kind == 8 ? 0 : -8);
                    painter.drawPixmap(
                        QPoint(left, top) - palette.topLeft(),
                        Pictures::pixmap(QStringLiteral("Bottle%1").arg(kind), ratio));
                }
            }
        });
    QCOMPARE(visibleDifference(deviceArea(shown, palette, ratio), palettePainted), QString());

    // The holes' top halves, above the mugs, from left of the first to right of the last.
    const QRect holes(296, 20, 384, 36);
    const QImage holesPainted = drawnInOnePiece(
        holes.size(), ratio, QColor(0, 198, 0), [&form, &holes, ratio](QPainter &painter) {
            for (int column = 0; column < model::Columns; ++column)
                painter.drawPixmap(
                    QRect(holeTopLeft(*form, column) - holes.topLeft(), QSize(88, 88)),
                    hole(*form, column)->picture().pixmap(ratio));
        });
    QCOMPARE(visibleDifference(deviceArea(shown, holes, ratio), holesPainted), QString());
}

// Run at ratio 1.5 too, where the border's line falls between device pixels: the
// picture inside never paints over it.
void BoardLayoutTest::selectedPieceKeepsItsBorderOnEverySide()
{
    auto form = startedBoard();
    click(*form, paletteBottlePoint(7)); // the widest bottle, up to the picture's right edge
    const qreal ratio = form->devicePixelRatioF();
    QCOMPARE(ratio, requestedScale());
    const QImage shown = screen(*form);
    // The middle of each side's line, in logical pixels: the box is 90 x 90 at (152, 192).
    for (const QPointF &line :
         {QPointF(152.5, 237), QPointF(241.5, 237), QPointF(197, 192.5), QPointF(197, 281.5)}) {
        const QPoint device(qFloor(line.x() * ratio), qFloor(line.y() * ratio));
        QVERIFY2(shown.pixelColor(device) == Qt::black,
                 qPrintable(QStringLiteral("%1, %2").arg(line.x()).arg(line.y())));
    }
}

QTEST_MAIN(BoardLayoutTest)
#include "tst_boardlayout.moc"
