// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: starting a game and drawing its code.
#include <QTest>

#include "game.h"
#include "randomsource.h"

#include <cmath>
#include <vector>

using model::Game;
using model::Piece;

namespace {

// Yields the given values in turn and counts its re-seeds.
class FixedValues : public model::RandomSource
{
public:
    explicit FixedValues(std::vector<double> values)
        : m_values(std::move(values))
    {
    }
    void reseedFromClock() override { ++reseeds; }
    double next() override { return m_values[m_next++ % m_values.size()]; }

    int reseeds = 0;

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
};

void playRow(Game &game, Piece kind)
{
    for (int column = 1; column <= 4; ++column)
        game.place(column, kind);
    game.evaluate();
    game.advanceRow();
}

} // namespace

class NewGameTest : public QObject
{
    Q_OBJECT

private slots:
    void pieceFromValue_data();
    void pieceFromValue();
    void drawsColumnsInOrderEachAfterReseed();
    void resetsEverythingButPoin_data();
    void resetsEverythingButPoin();
    void frozenClockStillDrawsIndependentPieces();
    void startUpAtTheSameMomentDrawsAnotherCode();
    void clockKeepsTheFractionOfASecond();
};

void NewGameTest::pieceFromValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("piece");
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("0.5") << 0.5 << 6;
    QTest::newRow("0.95") << 0.95 << 10;
    QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << 10;
}

void NewGameTest::pieceFromValue()
{
    QFETCH(double, value);
    QFETCH(int, piece);
    Game game;
    FixedValues random({value});
    game.newGame(random);
    for (int column = 1; column <= 4; ++column)
        QCOMPARE(int(game.secret(column)), piece);
}

void NewGameTest::drawsColumnsInOrderEachAfterReseed()
{
    Game game;
    FixedValues random({0.05, 0.15, 0.25, 0.35});
    game.newGame(random);
    QCOMPARE(random.reseeds, 4);
    for (int column = 1; column <= 4; ++column)
        QCOMPARE(int(game.secret(column)), column);
}

void NewGameTest::resetsEverythingButPoin_data()
{
    QTest::addColumn<int>("rowsPlayed");
    QTest::addColumn<bool>("won");
    QTest::newRow("first game") << -1 << false;
    QTest::newRow("middle of a game") << 3 << false;
    QTest::newRow("after a loss") << 10 << false;
    QTest::newRow("after a win") << 2 << true;
}

void NewGameTest::resetsEverythingButPoin()
{
    QFETCH(int, rowsPlayed);
    QFETCH(bool, won);

    Game game;
    FixedValues random({0.05, 0.15, 0.25, 0.35});
    if (rowsPlayed >= 0) {
        game.newGame(random);
        game.setLeftPiece(7);
        game.setRightPiece(9);
        for (int row = 1; row <= rowsPlayed; ++row)
            playRow(game, Piece(row == 1 ? 1 : 5)); // the first row finds column 1
        if (won) {
            for (int column = 1; column <= 4; ++column)
                game.place(column, Piece(column));
            QVERIFY(game.evaluate()->wins);
            game.advanceRow();
        } else if (rowsPlayed < 10) {
            game.place(2, 4); // a piece left in the open row
        }
        QVERIFY(game.known(1) != 0);
    }
    game.Poin = 42;

    game.newGame(random);

    QCOMPARE(int(game.Poin), 42);
    QCOMPARE(game.currentRow(), 1);
    QCOMPARE(int(game.leftPiece()), 1);
    QCOMPARE(int(game.rightPiece()), 2);
    for (int column = 1; column <= 4; ++column) {
        QCOMPARE(int(game.known(column)), 0);
        QCOMPARE(int(game.secret(column)), column);
        for (int row = 1; row <= 10; ++row)
            QCOMPARE(int(game.board(column, row)), 0);
    }
}

// A re-seed that restarted the sequence from the clock value alone would give four equal
// pieces whenever the four re-seeds fall in one clock tick, as they usually do.
void NewGameTest::frozenClockStillDrawsIndependentPieces()
{
    model::ClockSeededRandom random([] { return 43210.0f; });
    constexpr int games = 20000;
    int fourEqual = 0;
    std::vector<std::vector<int>> counts(4, std::vector<int>(11));
    std::vector<std::vector<int>> pairs(11, std::vector<int>(11));

    Game game;
    for (int n = 0; n < games; ++n) {
        game.newGame(random);
        for (int column = 1; column <= 4; ++column) {
            const int piece = game.secret(column);
            QVERIFY(piece >= 1 && piece <= 10);
            ++counts[column - 1][piece];
        }
        ++pairs[game.secret(1)][game.secret(2)];
        if (game.secret(1) == game.secret(2) && game.secret(2) == game.secret(3)
            && game.secret(3) == game.secret(4))
            ++fourEqual;
    }

    // Independent draws give four equal pieces once in a thousand games.
    QVERIFY2(fourEqual < games / 100, qPrintable(QString::number(fourEqual)));

    // Chi-square bounds far out in the tail (9 and 99 degrees of freedom): a fair
    // generator stays below them except with a chance of about one in a billion.
    for (int column = 0; column < 4; ++column) {
        const double expected = games / 10.0;
        double chiSquare = 0;
        for (int piece = 1; piece <= 10; ++piece)
            chiSquare += std::pow(counts[column][piece] - expected, 2) / expected;
        QVERIFY2(chiSquare < 60, qPrintable(QString::number(chiSquare)));
    }
    const double expected = games / 100.0;
    double chiSquare = 0;
    for (int first = 1; first <= 10; ++first) {
        for (int second = 1; second <= 10; ++second)
            chiSquare += std::pow(pairs[first][second] - expected, 2) / expected;
    }
    QVERIFY2(chiSquare < 220, qPrintable(QString::number(chiSquare)));
}

// Two start-ups at the same time of day: an engine that began from its fixed default
// state would draw the same first code for both, so the clock alone would foretell it.
void NewGameTest::startUpAtTheSameMomentDrawsAnotherCode()
{
    const auto sameMoment = [] { return 43210.0f; };
    model::ClockSeededRandom first(sameMoment);
    model::ClockSeededRandom second(sameMoment);
    std::vector<double> firstDraws;
    std::vector<double> secondDraws;
    for (int draw = 0; draw < 4; ++draw) {
        first.reseedFromClock();
        second.reseedFromClock();
        firstDraws.push_back(first.next());
        secondDraws.push_back(second.next());
    }
    QVERIFY(firstDraws != secondDraws);

    // A chosen start repeats its draws.
    model::ClockSeededRandom repeatA(sameMoment, 7);
    model::ClockSeededRandom repeatB(sameMoment, 7);
    repeatA.reseedFromClock();
    repeatB.reseedFromClock();
    QCOMPARE(repeatA.next(), repeatB.next());
}

// Whole seconds would let two games started within one second share their re-seeds.
void NewGameTest::clockKeepsTheFractionOfASecond()
{
    bool fractionSeen = false;
    for (int sample = 0; sample < 5 && !fractionSeen; ++sample) {
        const float seconds = model::secondsSinceMidnight();
        QVERIFY(seconds >= 0 && seconds <= 86400);
        fractionSeen = seconds != std::floor(seconds);
        QTest::qSleep(3);
    }
    QVERIFY(fractionSeen);
}

QTEST_APPLESS_MAIN(NewGameTest)
#include "tst_newgame.moc"
