// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the state of one game and its rules.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace model {

class RandomSource;

// A piece kind 1..10 names one of the ten bottles; 0 marks an empty hole.
using Piece = std::uint8_t;

constexpr int Columns = 4;
constexpr int Rows = 10;
constexpr int Kinds = 10;
constexpr int Holes = Columns * Rows;
// CurrentRow once all ten rows are evaluated: no row is open any more.
constexpr int NoRowOpen = Rows + 1;

// Hole index h = (row - 1) * 4 + (column - 1), rows and columns counted from 1.
constexpr int holeIndex(int column, int row)
{
    return (row - 1) * Columns + (column - 1);
}
constexpr int rowOfHole(int hole)
{
    return hole / Columns + 1;
}
constexpr int columnOfHole(int hole)
{
    return hole % Columns + 1;
}

// What a row's mug tells about its hole. The value is also the index of the legend mug
// whose picture the mug shows.
enum class Verdict : std::uint8_t {
    Blank = 0,
    Incorrect = 1,
    Correct = 2,
    Elsewhere = 3,
};

// The outcome of evaluating the current row.
struct Evaluation
{
    std::array<Verdict, Columns> verdicts {};
    int exactCount = 0;
    bool wins = false;
    // (11 - CurrentRow) + Poin on a win, 0 otherwise.
    std::uint8_t marks = 0;
};

// One game of Code Pelmar.
//
// A game runs: newGame() draws a code; the player fills the current row with place(),
// or with placeKnown(); once isCurrentRowFull(), evaluate() judges the row and records
// the columns found in known(); advanceRow() then opens the next row. A win ends the
// game; after ten rows without one, currentRow() is NoRowOpen and nothing can be placed.
//
// Rows after currentRow() are always empty, and rows before it never change.
class Game
{
public:
    // Points base added to the marks of a win; the windows that start a game set it to 0.
    std::uint8_t Poin = 0;

    // Every field is 0 until the first new game.
    void newGame(RandomSource &random);

    Piece board(int column, int row) const { return Board[holeIndex(column, row)]; }
    Piece secret(int column) const { return Secret[column - 1]; }
    Piece known(int column) const { return Known[column - 1]; }
    int currentRow() const { return CurrentRow; }
    Piece leftPiece() const { return LeftPiece; }
    Piece rightPiece() const { return RightPiece; }
    bool hasOpenRow() const { return CurrentRow >= 1 && CurrentRow <= Rows; }

    void setLeftPiece(Piece kind) { LeftPiece = kind; }
    void setRightPiece(Piece kind) { RightPiece = kind; }

    // Puts a kind into column 1..4 of the current row, replacing what stood there.
    // Refused (false) while no row is open.
    bool place(int column, Piece kind);
    // Copies every known column into the current row. Refused while no row is open.
    bool placeKnown();
    // All four holes of the current row hold a piece.
    bool isCurrentRowFull() const;

    // Judges the current row against the code and records its exact columns in known().
    // Refused (nullopt, nothing changed) while no row is open.
    std::optional<Evaluation> evaluate();
    // Moves on to the next row; after the tenth, no row is open.
    void advanceRow();

private:
    std::array<Piece, Holes> Board {};
    std::array<Piece, Columns> Secret {};
    std::array<Piece, Columns> Known {};
    std::uint8_t CurrentRow = 0;
    Piece LeftPiece = 0;
    Piece RightPiece = 0;
};

} // namespace model
