// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: judging a row, recording what was found, winning.
#include <QTest>

#include "fixedcode.h"
#include "game.h"

#include <algorithm>
#include <array>

using model::Game;
using model::Piece;
using model::Verdict;

using Code = std::array<Piece, 4>;
using Verdicts = std::array<Verdict, 4>;
// QTest::addColumn and QFETCH carry values through QVariant, so both array types must be
// registered as metatypes before a table can hold them.
Q_DECLARE_METATYPE(Code)
Q_DECLARE_METATYPE(Verdicts)

namespace {

// The piece source is local and gone on return, so newGame must draw all four code pieces before
// it ends.
Game gameWithCode(Code code)
{
    Game game;
    modeltest::FixedCode random(code);
    game.newGame(random);
    return game;
}

// Columns count from 1 while the array counts from 0, so column 1 takes row[0]. Pieces go into
// whichever row is current, so a test must call advanceRow before filling the next one.
void fillCurrentRow(Game &game, Code row)
{
    for (int column = 1; column <= 4; ++column)
        game.place(column, row[column - 1]);
}

// An empty hole, a kind the code lacks and a surplus guess of a kind all count as Incorrect.
constexpr auto I = Verdict::Incorrect;
constexpr auto C = Verdict::Correct;
constexpr auto E = Verdict::Elsewhere;

} // namespace

// Plays rows against a chosen code and checks the verdicts, known pieces, marks and row changes
// that follow. Each test builds its own Game, fills the current row, calls evaluate and, where
// play goes on, advanceRow. Qt Test runs the private slots as tests and pairs a slot with the
// _data slot of the same name, which supplies its table.
class EvaluationTest : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void agreesWithCountingOverSmallAlphabet();
    void emptyHoleIsIncorrect();
    void knownOnlyGainsEntries();
    void marksFallFromTenToOne_data();
    void marksFallFromTenToOne();
    void marksAddPointsBase();
    void refusedWhenNoRowIsOpen();
};

void EvaluationTest::workedExamples_data()
{
    // Column names and types must match the QFETCH calls in workedExamples, and each row streams
    // its values in this order.
    QTest::addColumn<Code>("code");
    QTest::addColumn<Code>("row");
    QTest::addColumn<Verdicts>("verdicts");
    QTest::addColumn<Code>("known");
    QTest::addColumn<bool>("wins");

    // Hole 2 is exact and uses up the code's only 2, so the 2 in hole 1 is Incorrect. The 1 in
    // hole 4 still has position 1 free, hence Elsewhere.
    QTest::newRow("taken position is not offered") << Code {1, 2, 3, 4} << Code {2, 2, 5, 1}
                                                   << Verdicts {I, C, I, E} << Code {0, 2, 0, 0}
                                                   << false;
    // With hole 2 exact, one 3 is left in the code for the guesses in holes 1 and 3. Hole 1 gets
    // it and hole 3 is Incorrect.
    QTest::newRow("leftmost misplaced hole served") << Code {4, 3, 5, 3} << Code {3, 3, 3, 4}
                                                    << Verdicts {E, C, I, E} << Code {0, 3, 0, 0}
                                                    << false;
    QTest::newRow("one right, rest of kind wrong") << Code {1, 2, 3, 4} << Code {1, 1, 1, 1}
                                                   << Verdicts {C, I, I, I} << Code {1, 0, 0, 0}
                                                   << false;
    QTest::newRow("both positions of kind right") << Code {5, 1, 1, 5} << Code {5, 5, 5, 5}
                                                  << Verdicts {C, I, I, C} << Code {5, 0, 0, 5}
                                                  << false;
    // Misplaced pieces add nothing to the known ones, so all four stay 0.
    QTest::newRow("permutation without exact") << Code {1, 1, 2, 2} << Code {2, 2, 1, 1}
                                               << Verdicts {E, E, E, E} << Code {0, 0, 0, 0}
                                               << false;
    QTest::newRow("three right, one absent") << Code {7, 8, 9, 10} << Code {7, 8, 1, 10}
                                             << Verdicts {C, C, I, C} << Code {7, 8, 0, 10}
                                             << false;
    QTest::newRow("win") << Code {1, 2, 3, 4} << Code {1, 2, 3, 4} << Verdicts {C, C, C, C}
                         << Code {1, 2, 3, 4} << true;
}

void EvaluationTest::workedExamples()
{
    QFETCH(Code, code);
    QFETCH(Code, row);
    QFETCH(Verdicts, verdicts);
    QFETCH(Code, known);
    QFETCH(bool, wins);

    Game game = gameWithCode(code);
    fillCurrentRow(game, row);
    const auto result = game.evaluate();

    // Checked first because the lines below dereference the result.
    QVERIFY(result);
    QCOMPARE(result->verdicts, verdicts);
    QCOMPARE(result->wins, wins);
    // std::count returns a wider signed type, and QCOMPARE wants both sides of one type, hence the
    // cast.
    QCOMPARE(result->exactCount, int(std::count(verdicts.begin(), verdicts.end(), C)));
    for (int column = 1; column <= 4; ++column)
        QCOMPARE(game.known(column), known[column - 1]);
    // Judging changes neither the row nor the current row.
    for (int column = 1; column <= 4; ++column)
        QCOMPARE(game.board(column, 1), row[column - 1]);
    QCOMPARE(game.currentRow(), 1);
}

// Every code and row over three kinds covers every pattern of repeats. The verdicts must
// match what counting says: exact holes are Correct, and per kind the smaller of the
// non-exact guesses and non-exact code positions are Elsewhere, leftmost holes first.
void EvaluationTest::agreesWithCountingOverSmallAlphabet()
{
    constexpr int kinds = 3;
    const auto all = [] {
        std::vector<Code> codes;
        // Reads n as a four-digit number in base 3, lowest digit first, giving 81 codes and 6561
        // pairs. For n = 5 the digits 2, 1, 0, 0 become {3, 2, 1, 1}.
        for (int n = 0; n < kinds * kinds * kinds * kinds; ++n) {
            Code code;
            for (int i = 0, rest = n; i < 4; ++i, rest /= kinds)
                code[i] = Piece(rest % kinds + 1);
            codes.push_back(code);
        }
        return codes;
    }();

    for (const Code &code : all) {
        for (const Code &row : all) {
            Game game = gameWithCode(code);
            fillCurrentRow(game, row);
            const auto result = game.evaluate();
            QVERIFY(result);

            // Kinds run from 1 to 3, so index 0 goes unused. The count must be finished before any
            // verdict is given, or a misplaced guess could claim a position that a later hole
            // matches exactly.
            std::array<int, kinds + 1> freeInCode {};
            for (int i = 0; i < 4; ++i) {
                if (row[i] != code[i])
                    ++freeInCode[code[i]];
            }
            Verdicts expected;
            for (int i = 0; i < 4; ++i) {
                if (row[i] == code[i])
                    expected[i] = C;
                else if (freeInCode[row[i]] > 0) {
                    // Using up one free position per Elsewhere, from left to right, makes surplus
                    // guesses on the right Incorrect.
                    --freeInCode[row[i]];
                    expected[i] = E;
                } else {
                    expected[i] = I;
                }
            }
            // Compared by hand so that a failure names the code and row; QFAIL then ends the test
            // at the first mismatch.
            if (result->verdicts != expected) {
                const auto text = [](Code c) {
                    return QByteArray::number(c[0]) + QByteArray::number(c[1])
                        + QByteArray::number(c[2]) + QByteArray::number(c[3]);
                };
                QFAIL("code " + text(code) + ", row " + text(row));
            }
        }
    }
}

// A row with a 0 in it is still judged, not refused, and three exact holes do not win.
void EvaluationTest::emptyHoleIsIncorrect()
{
    Game game = gameWithCode({1, 2, 3, 4});
    fillCurrentRow(game, {1, 2, 3, 0});
    const auto result = game.evaluate();
    QCOMPARE(result->verdicts, (Verdicts {C, C, C, I}));
    QVERIFY(!result->wins);
}

void EvaluationTest::knownOnlyGainsEntries()
{
    Game game = gameWithCode({1, 2, 3, 4});
    fillCurrentRow(game, {1, 5, 5, 5});
    game.evaluate();
    game.advanceRow();
    // Column 1 now holds a wrong piece, yet known(1) must keep the 1 found in the first row.
    fillCurrentRow(game, {5, 2, 5, 5});
    game.evaluate();
    QCOMPARE(game.known(1), Piece(1));
    QCOMPARE(game.known(2), Piece(2));
    QCOMPARE(game.known(3), Piece(0));
}

void EvaluationTest::marksFallFromTenToOne_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("marks");
    for (int row = 1; row <= 10; ++row)
        QTest::addRow("row %d", row) << row << 11 - row;
}

void EvaluationTest::marksFallFromTenToOne()
{
    QFETCH(int, row);
    QFETCH(int, marks);

    Game game = gameWithCode({6, 6, 6, 6});
    // Plays row - 1 misses so that the winning guess falls in the row under test; for row 10 that
    // is nine misses and 1 mark.
    for (int miss = 1; miss < row; ++miss) {
        fillCurrentRow(game, {1, 1, 1, 1});
        QVERIFY(!game.evaluate()->wins);
        game.advanceRow();
    }
    fillCurrentRow(game, {6, 6, 6, 6});
    const auto result = game.evaluate();
    QVERIFY(result->wins);
    QCOMPARE(int(result->marks), marks);
    // Advancing works after a win too, and from row 10 it leads to 11.
    game.advanceRow();
    QCOMPARE(game.currentRow(), row + 1);
}

void EvaluationTest::marksAddPointsBase()
{
    Game game = gameWithCode({1, 2, 3, 4});
    // Set after newGame and before evaluate: a first-row win earns 10, and the base of 5 makes 15.
    game.Poin = 5;
    fillCurrentRow(game, {1, 2, 3, 4});
    QCOMPARE(int(game.evaluate()->marks), 15);
}

void EvaluationTest::refusedWhenNoRowIsOpen()
{
    Game game = gameWithCode({1, 2, 3, 4});
    for (int row = 1; row <= 10; ++row) {
        fillCurrentRow(game, {5, 5, 5, 5});
        QVERIFY(game.evaluate());
        game.advanceRow();
    }
    QCOMPARE(game.currentRow(), model::NoRowOpen);
    QVERIFY(!game.hasOpenRow());

    // A copy taken once all ten rows are used, to show that the refused calls leave the board as
    // it was.
    const Game before = game;
    QVERIFY(!game.evaluate());
    QVERIFY(!game.place(1, 3));
    QVERIFY(!game.placeKnown());
    // A further advance must stay at NoRowOpen instead of counting on.
    game.advanceRow();
    QCOMPARE(game.currentRow(), model::NoRowOpen);
    for (int hole = 0; hole < model::Holes; ++hole) {
        const int column = model::columnOfHole(hole);
        const int row = model::rowOfHole(hole);
        QCOMPARE(game.board(column, row), before.board(column, row));
    }
}

// Runs the tests without creating an application object, as the model needs none.
QTEST_APPLESS_MAIN(EvaluationTest)
#include "tst_evaluation.moc"
