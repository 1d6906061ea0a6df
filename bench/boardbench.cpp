// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar benchmark: how long the board takes from a press to having painted its
// answer, for a new game, placing a piece and judging a row.
#include "boarddriver.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace boardtest;

namespace {

// The press, then every update it caused, painted.
double microsecondsToPainted(const std::function<void()> &press)
{
    QElapsedTimer timer;
    timer.start();
    press();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1000.0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    const Row code = {1, 2, 3, 4};
    const Row miss = {5, 6, 7, 8};
    auto board = startedBoard(code);

    std::vector<double> newGame, placing, judging;
    for (int round = 0; round < rounds; ++round) {
        newGame.push_back(microsecondsToPainted([&] { click(*board, Board::NewGame); }));
        // Alternating kinds, so that every press changes the hole's picture.
        placing.push_back(microsecondsToPainted([&] {
            click(*board, holePoint(*board, 0), round % 2 ? Qt::LeftButton : Qt::RightButton);
        }));
        fillCurrentRow(*board, miss);
        QCoreApplication::processEvents();
        judging.push_back(microsecondsToPainted([&] { click(*board, Board::Ok); }));
    }

    std::printf("board, median of %d presses on the %s platform, press to painted:\n", rounds,
                qPrintable(QGuiApplication::platformName()));
    std::printf("  new game          %8.0f us\n", median(newGame));
    std::printf("  placing a piece   %8.0f us\n", median(placing));
    std::printf("  judging a row     %8.0f us\n", median(judging));
    return 0;
}
