// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: choosing, placing and picking pieces with the two mouse buttons.
#include "boarddriver.h"

using namespace boardtest;

namespace {

// Turns a kind into the picture name that the mismatch helpers take. Only kinds 1 to 10 occur
// here; a hole without a piece is compared with "EmptyHole" instead.
QString bottle(int kind)
{
    return QStringLiteral("Bottle%1").arg(kind);
}

} // namespace

// Each test starts a board of its own, so no choice or piece carries over between data rows. Most
// tests check both sides of a press: the model through game(), and the pictures the window shows.
// Qt Test runs a _data slot first, then calls the slot of the same name once per row.
class PlacingTest : public QObject
{
    Q_OBJECT

private slots:
    void pressPlacesIntoOwnHole_data();
    void pressPlacesIntoOwnHole();
    void secondPressReplacesThePiece();
    void fullRowShowsOk_data();
    void fullRowShowsOk();
    void pressChangesNothing_data();
    void pressChangesNothing();
    void pickingCopiesTheKind_data();
    void pickingCopiesTheKind();
    void paletteChoosesForOneButton_data();
    void paletteChoosesForOneButton();
    void afterTheTenthRowPressesOnlyPick();
};

void PlacingTest::pressPlacesIntoOwnHole_data()
{
    QTest::addColumn<bool>("onMug");
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("kind");

    // A fresh game: left button on kind 1, right button on kind 2. The mug presses land
    // where a mug overlaps its left neighbour (or, in column 1, the row number).
    QTest::newRow("left on hole 0") << false << 0 << Qt::LeftButton << 1;
    QTest::newRow("right on hole 3") << false << 3 << Qt::RightButton << 2;
    QTest::newRow("left on mug 0 over the row number") << true << 0 << Qt::LeftButton << 1;
    // The press lands on hole 0's picture, yet the piece must go to the mug's own hole: board(2,
    // 1) becomes 1 and board(1, 1) stays 0.
    QTest::newRow("left on mug 1 over hole 0") << true << 1 << Qt::LeftButton << 1;
    QTest::newRow("right on mug 3 over hole 2") << true << 3 << Qt::RightButton << 2;
}

void PlacingTest::pressPlacesIntoOwnHole()
{
    QFETCH(bool, onMug);
    QFETCH(int, index);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, kind);
    auto form = startedBoard();

    // The hole shows its piece while the button is still down.
    const HeldPress press(
        *form, onMug ? mugTopLeft(*form, index) + QPoint(2, 10) : holePoint(*form, index), button);

    // Holes count from 0 and board columns from 1. Adding 1 is enough only because every index
    // here lies in the first row: hole 3 is column 4.
    const int column = index + 1;
    for (int c = 1; c <= model::Columns; ++c)
        QCOMPARE(form->game().board(c, 1), c == column ? kind : 0);
    QCOMPARE(holeMismatch(*form, index, bottle(kind)), QString());
    // Placing a piece must not judge the row, so the mug beside it stays blank.
    QCOMPARE(mugMismatch(*form, index, QStringLiteral("BlankMug")), QString());
}

void PlacingTest::secondPressReplacesThePiece()
{
    auto form = startedBoard();
    click(*form, holePoint(*form, 2));
    // Without a new choice the second press would place kind 1 again, and a replacement could not
    // be told from a press that did nothing.
    click(*form, paletteBottlePoint(5));
    click(*form, holePoint(*form, 2));
    QCOMPARE(form->game().board(3, 1), 5);
    QCOMPARE(holeMismatch(*form, 2, bottle(5)), QString());
}

void PlacingTest::fullRowShowsOk_data()
{
    QTest::addColumn<QList<int>>("holes");
    QTest::addColumn<bool>("shown");

    QTest::newRow("three holes") << QList<int> {0, 1, 2} << false;
    // Four presses but only three different holes, so counting presses instead of filled holes
    // would fail here.
    QTest::newRow("a hole filled twice counts once") << QList<int> {0, 1, 2, 2} << false;
    // Hole 5 is column 2 of row 2, which leaves row 1 one piece short.
    QTest::newRow("a hole of the next row does not count") << QList<int> {0, 1, 2, 5} << false;
    QTest::newRow("fourth different hole, any order") << QList<int> {3, 0, 2, 1} << true;
    QTest::newRow("replacing in a full row keeps OK") << QList<int> {0, 1, 2, 3, 1} << true;
}

void PlacingTest::fullRowShowsOk()
{
    QFETCH(QList<int>, holes);
    QFETCH(bool, shown);
    auto form = startedBoard();
    for (int index : holes)
        click(*form, holePoint(*form, index), Qt::RightButton);
    QCOMPARE(okShown(*form), shown);
    // Filling the row does not close it: row 1 stays current even with OK on show.
    QCOMPARE(form->game().currentRow(), 1);
}

void PlacingTest::pressChangesNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::MouseButton>("button");

    QTest::newRow("left on a later row") << 4 << Qt::LeftButton;
    // Hole 19 is the last one of row 5, the lowest row in view before any scrolling.
    QTest::newRow("right on a later row") << 19 << Qt::RightButton;
    QTest::newRow("middle on the current row") << 0 << Qt::MiddleButton;
}

void PlacingTest::pressChangesNothing()
{
    QFETCH(int, index);
    QFETCH(Qt::MouseButton, button);
    auto form = startedBoard();
    click(*form, holePoint(*form, index), button);
    // Goes through the holes of all rows, so a piece that landed somewhere other than the pressed
    // hole is caught too.
    for (int h = 0; h < model::Holes; ++h)
        QCOMPARE(form->game().board(model::columnOfHole(h), model::rowOfHole(h)), 0);
    QCOMPARE(holeMismatch(*form, index, QStringLiteral("EmptyHole")), QString());
    // Pressing an empty hole must not pick "no piece": both buttons keep their starting kinds.
    QCOMPARE(form->game().leftPiece(), 1);
    QCOMPARE(form->game().rightPiece(), 2);
}

void PlacingTest::pickingCopiesTheKind_data()
{
    QTest::addColumn<bool>("onMug");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("selected"); // the kind Image5(0) shows

    // Row 1 holds 7 8 9 10; the last left choice was 10, the right one is still 2.
    QTest::newRow("left on an earlier hole") << false << Qt::LeftButton << 7 << 2 << 7;
    // Only the right choice becomes 7. The selected picture follows the left choice, so it stays
    // at 10.
    QTest::newRow("right on an earlier hole") << false << Qt::RightButton << 10 << 7 << 10;
    QTest::newRow("left on an earlier mug") << true << Qt::LeftButton << 7 << 2 << 7;
    QTest::newRow("middle on an earlier hole") << false << Qt::MiddleButton << 10 << 2 << 10;
}

void PlacingTest::pickingCopiesTheKind()
{
    QFETCH(bool, onMug);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, selected);
    // The code shares no kind with 7 8 9 10, so every mug of the played row is a WrongMug, as
    // checked below.
    auto form = startedBoard({1, 2, 3, 4});
    playRow(*form, {7, 8, 9, 10});

    click(*form, onMug ? mugTopLeft(*form, 0) + QPoint(30, 20) : holePoint(*form, 0), button);

    QCOMPARE(form->game().leftPiece(), left);
    QCOMPARE(form->game().rightPiece(), right);
    QCOMPARE(selectedPieceMismatch(*form, bottle(selected)), QString());
    // The earlier row keeps its piece, picture and verdict; nothing enters row 2.
    QCOMPARE(form->game().board(1, 1), 7);
    QCOMPARE(holeMismatch(*form, 0, bottle(7)), QString());
    QCOMPARE(mugMismatch(*form, 0, QStringLiteral("WrongMug")), QString());
    QCOMPARE(form->game().board(1, 2), 0);
}

void PlacingTest::paletteChoosesForOneButton_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");

    QTest::newRow("left on Bottle10") << 10 << Qt::LeftButton << 10 << 2;
    QTest::newRow("right on Bottle7") << 7 << Qt::RightButton << 1 << 7;
    QTest::newRow("middle on Bottle5") << 5 << Qt::MiddleButton << 1 << 2;
}

void PlacingTest::paletteChoosesForOneButton()
{
    QFETCH(int, kind);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, left);
    QFETCH(int, right);
    auto form = startedBoard();

    {
        // The choice shows while the button is still down.
        const HeldPress press(*form, paletteBottlePoint(kind), button);
        QCOMPARE(form->game().leftPiece(), left);
        QCOMPARE(form->game().rightPiece(), right);
        // Shows the left choice whichever button was pressed: after a right press on Bottle7 it is
        // still Bottle1.
        QCOMPARE(selectedPieceMismatch(*form, bottle(left)), QString());
    }

    // The next presses place the chosen kinds.
    click(*form, holePoint(*form, 0), Qt::LeftButton);
    click(*form, holePoint(*form, 1), Qt::RightButton);
    QCOMPARE(form->game().board(1, 1), left);
    QCOMPARE(form->game().board(2, 1), right);
}

void PlacingTest::afterTheTenthRowPressesOnlyPick()
{
    // No guess below contains kind 1, so no row can win and the game lasts all ten rows.
    auto form = startedBoard({1, 1, 1, 1});
    for (int row = 1; row <= model::Rows; ++row)
        playRow(*form, {2, 3, 4, 5});
    QCOMPARE(form->game().currentRow(), model::NoRowOpen);

    // Hole 37 is 9 * 4 + 1, so row 10, column 2, which holds kind 3. Mug 38 is the next column,
    // with kind 4.
    click(*form, holePoint(*form, 37), Qt::LeftButton);
    click(*form, mugTopLeft(*form, 38) + QPoint(30, 20), Qt::RightButton);
    QCOMPARE(form->game().leftPiece(), 3);
    QCOMPARE(form->game().rightPiece(), 4);
    QCOMPARE(selectedPieceMismatch(*form, bottle(3)), QString());
    QVERIFY(!okShown(*form));
    // Row 10 still holds 2 3 4 5, each kind one above its column, so the picks replaced nothing.
    for (int column = 1; column <= model::Columns; ++column)
        QCOMPARE(form->game().board(column, 10), column + 1);
}

QTEST_MAIN(PlacingTest)
#include "tst_placing.moc"
