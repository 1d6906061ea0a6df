// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the state of one game and its rules.
#include "game.h"

#include "randomsource.h"

namespace model {

void Game::newGame(RandomSource &random)
{
    LeftPiece = 1;
    RightPiece = 2;
    CurrentRow = 1;
    // One piece at a time, each drawn right after its own re-seed.
    for (Piece &piece : Secret) {
        random.reseedFromClock();
        piece = static_cast<Piece>(static_cast<int>(random.next() * Kinds) + 1);
    }
    Known.fill(0);
    Board.fill(0);
}

bool Game::place(int column, Piece kind)
{
    if (!hasOpenRow())
        return false;
    Board[holeIndex(column, CurrentRow)] = kind;
    return true;
}

bool Game::placeKnown()
{
    if (!hasOpenRow())
        return false;
    for (int column = 1; column <= Columns; ++column) {
        if (known(column) != 0)
            place(column, known(column));
    }
    return true;
}

bool Game::isCurrentRowFull() const
{
    if (!hasOpenRow())
        return false;
    for (int column = 1; column <= Columns; ++column) {
        if (board(column, CurrentRow) == 0)
            return false;
    }
    return true;
}

std::optional<Evaluation> Game::evaluate()
{
    if (!hasOpenRow())
        return std::nullopt;

    const int row = CurrentRow;
    const auto guess = [&](int column) { return board(column, row); };
    const auto exact = [&](int column) { return guess(column) == secret(column); };

    Evaluation result;
    std::array<bool, Columns> claimed {};

    // First pass: each misplaced hole claims the leftmost free code position that holds
    // its kind and is not itself guessed right.
    for (int column = 1; column <= Columns; ++column) {
        if (exact(column))
            continue;
        result.verdicts[column - 1] = Verdict::Incorrect;
        for (int position = 1; position <= Columns; ++position) {
            if (position != column && guess(column) == secret(position) && !exact(position)
                && !claimed[position - 1]) {
                result.verdicts[column - 1] = Verdict::Elsewhere;
                claimed[position - 1] = true;
                break;
            }
        }
    }

    // Second pass: the exact holes.
    for (int column = 1; column <= Columns; ++column) {
        if (exact(column)) {
            result.verdicts[column - 1] = Verdict::Correct;
            ++result.exactCount;
            Known[column - 1] = guess(column);
        }
    }

    result.wins = result.exactCount == Columns;
    if (result.wins)
        result.marks = static_cast<std::uint8_t>((NoRowOpen - row) + Poin);
    return result;
}

void Game::advanceRow()
{
    if (CurrentRow < NoRowOpen)
        ++CurrentRow;
}

} // namespace model
