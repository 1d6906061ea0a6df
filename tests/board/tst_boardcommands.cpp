// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the board's commands: move correct pieces, scrolling, new game, main menu,
// help.
#include "boarddriver.h"

#include "helpdocuments.h"
#include "hyperlink.h"

#include <QSignalSpy>

using namespace boardtest;

// Drives a started board window through real clicks and checks both the game model and the pixels
// on screen. Each test opens its own board, brings it to a known state with the shared driver
// helpers, clicks one command and compares the result. Qt Test runs a slot ending in _data first,
// then its partner once for each row of that table, so the names in QFETCH must match the added
// columns.
class BoardCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void moveCorrectPieces_data();
    void moveCorrectPieces();
    void moveCorrectPiecesWithNoOpenRowDoesNothing();
    void arrowsStepBetweenTheEnds_data();
    void arrowsStepBetweenTheEnds();
    void newGameResetsTheBoard();
    void mainMenuHidesTheBoardFirst();
    void helpLinksOpenTheDocuments_data();
    void helpLinksOpenTheDocuments();
};

void BoardCommandsTest::moveCorrectPieces_data()
{
    QTest::addColumn<QList<Row>>("evaluated");
    QTest::addColumn<Row>("placed"); // 0: the hole is left empty
    QTest::addColumn<Row>("expected");
    QTest::addColumn<bool>("okShown");

    // The code is 4 3 9 1.
    QTest::newRow("one known column joins the player's piece")
        << QList<Row> {{5, 3, 5, 5}} << Row {5, 0, 0, 0} << Row {5, 3, 0, 0} << false;
    // Row 1 settles columns 1 and 2 and row 2 settles columns 3 and 4, so what is known adds up
    // over the rows. All four holes of row 3 are then filled, which is why OK appears.
    QTest::newRow("all columns known replace the player's pieces")
        << QList<Row> {{4, 3, 5, 5}, {5, 5, 9, 1}} << Row {2, 2, 0, 0} << Row {4, 3, 9, 1} << true;
    QTest::newRow("nothing known changes nothing")
        << QList<Row> {} << Row {5, 6, 0, 7} << Row {5, 6, 0, 7} << false;
}

void BoardCommandsTest::moveCorrectPieces()
{
    QFETCH(QList<Row>, evaluated);
    QFETCH(Row, placed);
    QFETCH(Row, expected);
    QFETCH(bool, okShown);
    auto form = startedBoard({4, 3, 9, 1});
    for (const Row &row : evaluated)
        playRow(*form, row);
    // Read after the evaluated rows are played, because each of them moves the open row on: two
    // played rows leave row 3 open.
    const int row = form->game().currentRow();
    for (int c = 1; c <= model::Columns; ++c) {
        // Rows count from 0 and columns from 1, hence c - 1. The palette click comes first because
        // it chooses the piece that the hole click then places.
        if (placed[c - 1] != 0) {
            click(*form, paletteBottlePoint(placed[c - 1]));
            click(*form, holePoint(*form, model::holeIndex(c, row)));
        }
    }

    click(*form, Board::MoveCorrectPieces);

    QCOMPARE(boardtest::okShown(*form), okShown);
    for (int c = 1; c <= model::Columns; ++c) {
        const model::Piece kind = expected[c - 1];
        const int index = model::holeIndex(c, row);
        QCOMPARE(form->game().board(c, row), kind);
        QCOMPARE(holeMismatch(*form, index,
                              kind == 0 ? QStringLiteral("EmptyHole")
                                        : QStringLiteral("Bottle%1").arg(kind)),
                 QString());
        // Blank mugs show that moving pieces does not judge the row.
        QCOMPARE(mugMismatch(*form, index, QStringLiteral("BlankMug")), QString());
    }
}

void BoardCommandsTest::moveCorrectPiecesWithNoOpenRowDoesNothing()
{
    auto form = startedBoard({1, 2, 3, 4});
    // Only column 1 ever matches the code, so the game is never won and every row gets used up.
    for (int row = 1; row <= model::Rows; ++row)
        playRow(*form, {1, 5, 5, 5});
    // A piece is known here, so if nothing moves afterwards, the reason is the missing open row
    // and not a lack of pieces to move.
    QCOMPARE(form->game().known(1), 1);

    click(*form, Board::MoveCorrectPieces);

    QCOMPARE(form->game().currentRow(), model::NoRowOpen);
    QVERIFY(!okShown(*form));
    // Column 1 already holds its known piece and would look the same either way, so only the 5s of
    // the last row can reveal a change.
    for (int c = 2; c <= model::Columns; ++c)
        QCOMPARE(form->game().board(c, 10), 5);
}

void BoardCommandsTest::arrowsStepBetweenTheEnds_data()
{
    QTest::addColumn<QString>("arrows"); // d: down, u: up
    QTest::addColumn<int>("offset");

    // The design's offsets, stated here on their own: a step of a 96-pixel row, five of the
    // ten rows in view.
    QTest::newRow("one down") << "d" << -96;
    QTest::newRow("sixth down stops at row 10") << "dddddd" << -480;
    QTest::newRow("up at the top") << "u" << 0;
    // Five steps reach -480 and the sixth adds nothing, so one step up gives -480 + 96 = -384. Had
    // the extra press been counted, the result would be -480.
    QTest::newRow("up from the bottom") << "ddddddu" << -384;
    QTest::newRow("back past the top") << "ddduuuu" << 0;
}

void BoardCommandsTest::arrowsStepBetweenTheEnds()
{
    QFETCH(QString, arrows);
    QFETCH(int, offset);
    auto form = startedBoard();
    for (QChar arrow : arrows)
        click(*form, arrow == u'd' ? Board::ArrowDown : Board::ArrowUp);
    QCOMPARE(scrollOffset(*form), offset);

    // Scrolled down, the lowest 9 px of the mugs of the row above the viewport stand at
    // its top edge; at the top, the board area's ground is there.
    const QString feetMismatch
        = pictureMismatch(screen(*form), QPoint(281, -39),
                          Pictures::pixmap(QStringLiteral("BlankMug"), 1), QRect(0, 48, 55, 9));
    // Mugs repeat every 96 px, so after any whole step down a mug's top stands at y = -39, and its
    // picture rows 48 to 56 land on y = 9 to 17. They must match exactly when the offset is below
    // 0.
    QCOMPARE(feetMismatch.isEmpty(), offset < 0);
}

void BoardCommandsTest::newGameResetsTheBoard()
{
    auto form = startedBoard({1, 2, 3, 4});
    // Set before the reset, so that the later check shows New Game keeps this value.
    form->setPoin(5);
    playRow(*form, {1, 2, 5, 5});
    // A full row that is not yet judged makes OK visible, which gives the reset something to hide.
    fillCurrentRow(*form, {7, 7, 7, 7});
    click(*form, paletteBottlePoint(9), Qt::RightButton);
    for (int step = 0; step < 3; ++step)
        click(*form, Board::ArrowDown);
    QCOMPARE(scrollOffset(*form), -288);
    QVERIFY(okShown(*form));

    click(*form, Board::NewGame);

    const model::Game &game = form->game();
    QCOMPARE(scrollOffset(*form), 0);
    QCOMPARE(game.currentRow(), 1);
    QCOMPARE(game.leftPiece(), 1);
    QCOMPARE(game.rightPiece(), 2);
    QCOMPARE(game.Poin, 5);
    for (int c = 1; c <= model::Columns; ++c) {
        QCOMPARE(game.known(c), 0);
        QCOMPARE(game.secret(c), c);
    }
    // Only five rows are in view, so all the holes are checked by picture name, and the loop below
    // compares pixels just for the outer columns of the two rows that were used.
    for (int h = 0; h < model::Holes; ++h) {
        QCOMPARE(game.board(model::columnOfHole(h), model::rowOfHole(h)), 0);
        QCOMPARE(hole(*form, h)->picture().name(), QStringLiteral("EmptyHole"));
        QCOMPARE(mug(*form, h)->picture().name(), QStringLiteral("BlankMug"));
    }
    for (int h : {0, 3, 4, 7}) {
        QCOMPARE(holeMismatch(*form, h, QStringLiteral("EmptyHole")), QString());
        QCOMPARE(mugMismatch(*form, h, QStringLiteral("BlankMug")), QString());
    }
    QVERIFY(!okShown(*form));
    QCOMPARE(selectedPieceMismatch(*form, QStringLiteral("Bottle1")), QString());
    QVERIFY(form->isVisible());
}

void BoardCommandsTest::mainMenuHidesTheBoardFirst()
{
    auto form = startedBoard();
    fillCurrentRow(*form, {3, 3, 3, 3});
    // Starts as true so that the test also fails if the slot never runs. The slot records
    // visibility at the moment of the signal, which a check after the click could not tell.
    bool shownWhenHandedOn = true;
    connect(form.get(), &Form1::mainMenuRequested, this,
            [&] { shownWhenHandedOn = form->isVisible(); });
    QSignalSpy requested(form.get(), &Form1::mainMenuRequested);

    click(*form, Board::MainMenu);

    QCOMPARE(requested.count(), 1);
    QVERIFY(!shownWhenHandedOn);
    QVERIFY(!form->isVisible());
    // The game and its pictures wait while the board is hidden.
    QCOMPARE(form->game().board(4, 1), 3);
    // isVisible() would be false for any child of a hidden window; isVisibleTo() tells whether the
    // OK picture would show once the board is shown again.
    QVERIFY(control(*form, QStringLiteral("Image8"))->isVisibleTo(form.get()));
}

void BoardCommandsTest::helpLinksOpenTheDocuments_data()
{
    QTest::addColumn<QPoint>("link");
    QTest::addColumn<HelpLanguage>("language");

    QTest::newRow("Help Czech") << Board::HelpCzech << HelpLanguage::Czech;
    QTest::newRow("Help English") << Board::HelpEnglish << HelpLanguage::English;
}

void BoardCommandsTest::helpLinksOpenTheDocuments()
{
    QFETCH(QPoint, link);
    QFETCH(HelpLanguage, language);
    auto form = startedBoard();
    QList<QUrl> opened;
    const HyperLink::Opener desktop
        = HyperLink::setOpener([&opened](const QUrl &url) { opened << url; });

    click(*form, link);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // an opener holding a reference to the dead local list.
    HyperLink::setOpener(desktop);

    QCOMPARE(opened, QList<QUrl> {QUrl::fromLocalFile(helpDocumentPath(language))});
    QVERIFY(form->isVisible());
}

QTEST_MAIN(BoardCommandsTest)
#include "tst_boardcommands.moc"
