// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: plays the first rows of a game on a chosen code through the board's window and
// saves the window's own picture of the board mid-game: three rows judged, the fourth begun
// with the pieces found right and a bottle of each button.   boardpicture PNG
#include "boarddriver.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: boardpicture PNG\n");
        return 2;
    }
    // A code that each of the three rows finds one more piece of.
    auto board = boardtest::startedBoard({1, 6, 4, 10});
    const std::array<boardtest::Row, 3> rows = {{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 4, 1}}};
    for (const boardtest::Row &row : rows)
        boardtest::playRow(*board, row);
    boardtest::click(*board, boardtest::Board::MoveCorrectPieces);
    boardtest::click(*board, boardtest::paletteBottlePoint(6));
    boardtest::click(*board, boardtest::paletteBottlePoint(2), Qt::RightButton);
    boardtest::click(*board, boardtest::holePoint(*board, model::holeIndex(1, 4)));
    boardtest::click(*board, boardtest::holePoint(*board, model::holeIndex(2, 4)), Qt::RightButton);
    const QImage picture = boardtest::screen(*board);
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("wrote %s (%dx%d)\n", argv[1], picture.width(), picture.height());
    return 0;
}
