// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: clicking "OK" draws the verdicts, opens the next row and hands on a win.
#include "boarddriver.h"

#include <QSignalSpy>

using namespace boardtest;

// Plays whole rows against a fixed code and checks what an evaluation leads to: the verdict mugs,
// the next open row, the known columns and the signal for a win. Form1::won carries the marks
// while the board is still visible, and the board is hidden by the time the click is done. Ten
// rows without a win send no signal and leave the board up. Since each run chooses its own code,
// the expected verdicts follow by hand from code and guess.
class BoardEvaluationTest : public QObject
{
    Q_OBJECT

private slots:
    void mugsShowTheVerdicts_data();
    void mugsShowTheVerdicts();
    void winRunsTheWinSteps_data();
    void winRunsTheWinSteps();
    void tenthRowWithoutWinEndsQuietly();
};

void BoardEvaluationTest::mugsShowTheVerdicts_data()
{
    QTest::addColumn<Row>("code");
    QTest::addColumn<Row>("guess");
    QTest::addColumn<QStringList>("mugs");

    const QString wrong = QStringLiteral("WrongMug");
    const QString right = QStringLiteral("RightMug");
    const QString elsewhere = QStringLiteral("ElsewhereMug");
    // The code's only 2 goes to the exact match in column 2, so the 2 in column 1 is wrong
    // although it stands further left.
    QTest::newRow("exact position not claimed twice")
        << Row {1, 2, 3, 4} << Row {2, 2, 5, 1} << QStringList {wrong, right, wrong, elsewhere};
    // Column 2 takes one of the code's two 3s. The other is left for column 1, and column 3 finds
    // none.
    QTest::newRow("leftmost misplaced piece claims first")
        << Row {4, 3, 5, 3} << Row {3, 3, 3, 4} << QStringList {elsewhere, right, wrong, elsewhere};
    QTest::newRow("kind used up by its exact position")
        << Row {1, 2, 3, 4} << Row {1, 1, 1, 1} << QStringList {right, wrong, wrong, wrong};
    QTest::newRow("two exact positions, nothing left")
        << Row {5, 1, 1, 5} << Row {5, 5, 5, 5} << QStringList {right, wrong, wrong, right};
    QTest::newRow("permutation without exact position")
        << Row {1, 1, 2, 2} << Row {2, 2, 1, 1}
        << QStringList {elsewhere, elsewhere, elsewhere, elsewhere};
}

void BoardEvaluationTest::mugsShowTheVerdicts()
{
    QFETCH(Row, code);
    QFETCH(Row, guess);
    QFETCH(QStringList, mugs);
    auto form = startedBoard(code);

    // The same guess twice: each evaluation draws its own row and leaves the others.
    for (int row = 1; row <= 2; ++row) {
        playRow(*form, guess);
        QCOMPARE(form->game().currentRow(), row + 1);
        QVERIFY(!okShown(*form));
        // Row 3 is looked at in both rounds and must stay blank, as must row 2 in the first: an
        // evaluation may not draw ahead of its row.
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= model::Columns; ++c) {
                const QString expected = r <= row ? mugs[c - 1] : QStringLiteral("BlankMug");
                QCOMPARE(mugMismatch(*form, model::holeIndex(c, r), expected), QString());
            }
        }
    }
}

void BoardEvaluationTest::winRunsTheWinSteps_data()
{
    QTest::addColumn<int>("winningRow");
    QTest::addColumn<int>("poin");
    QTest::addColumn<int>("marks");

    // The marks are 11 minus the winning row plus the points base: 10 for row 1, 1 for row 10, and
    // 8 + 5 = 13 for row 3 with a base of 5.
    QTest::newRow("first row") << 1 << 0 << 10;
    QTest::newRow("tenth row") << 10 << 0 << 1;
    QTest::newRow("points base added") << 3 << 5 << 13;
}

void BoardEvaluationTest::winRunsTheWinSteps()
{
    QFETCH(int, winningRow);
    QFETCH(int, poin);
    QFETCH(int, marks);
    auto form = startedBoard({6, 2, 9, 2});
    form->setPoin(static_cast<std::uint8_t>(poin));
    QList<int> marksHandedOn;
    // Starts as false, so it turns true only if the signal arrives while the form is visible.
    bool shownDuringWinSteps = false;
    connect(form.get(), &Form1::won, this, [&](std::uint8_t won) {
        marksHandedOn << won;
        shownDuringWinSteps = form->isVisible();
    });

    // 2 6 2 9 holds the code's pieces with none in its place, so these rows neither win nor make a
    // column known.
    for (int row = 1; row < winningRow; ++row)
        playRow(*form, {2, 6, 2, 9});
    QVERIFY(marksHandedOn.isEmpty());
    playRow(*form, {6, 2, 9, 2});

    QCOMPARE(marksHandedOn, QList<int> {marks});
    QVERIFY(shownDuringWinSteps);
    QVERIFY(!form->isVisible());
    // The row count moves on even after a win, to 11 when the tenth row wins.
    QCOMPARE(form->game().currentRow(), winningRow + 1);
    QVERIFY(!okShown(*form));
    for (int c = 1; c <= model::Columns; ++c) {
        // No earlier row settled a column, so the winning guess alone must have made all of them
        // known.
        QCOMPARE(form->game().known(c), form->game().secret(c));
        QCOMPARE(mugMismatch(*form, model::holeIndex(c, winningRow), QStringLiteral("RightMug")),
                 QString());
    }
}

void BoardEvaluationTest::tenthRowWithoutWinEndsQuietly()
{
    auto form = startedBoard({1, 2, 3, 4});
    QSignalSpy won(form.get(), &Form1::won);
    // 1 2 4 3 has columns 1 and 2 right and the other two swapped, which gives the last row both
    // kinds of verdict to draw without winning.
    for (int row = 1; row <= model::Rows; ++row)
        playRow(*form, {1, 2, 4, 3});

    QCOMPARE(won.count(), 0);
    QVERIFY(form->isVisible());
    QCOMPARE(form->game().currentRow(), model::NoRowOpen);
    QVERIFY(!okShown(*form));
    const QStringList mugs = {QStringLiteral("RightMug"), QStringLiteral("RightMug"),
                              QStringLiteral("ElsewhereMug"), QStringLiteral("ElsewhereMug")};
    for (int c = 1; c <= model::Columns; ++c)
        QCOMPARE(mugMismatch(*form, model::holeIndex(c, 10), mugs[c - 1]), QString());
}

QTEST_MAIN(BoardEvaluationTest)
#include "tst_boardevaluation.moc"
