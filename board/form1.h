// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the game board window.
#pragma once

#include "borderlesswindow.h"
#include "game.h"
#include "randomsource.h"

#include <array>
#include <cstdint>
#include <memory>

class ImageControl;
class LabelControl;
class Outline;
class PictureBox;

// The game board window, Form1: the bottle palette, the command pictures, the verdict
// legend, the "OK" and selected-piece pictures, and ten rows of holes and mugs scrolling
// in a five-row viewport. The game itself lives here and survives while the window is
// hidden.
//
// Whoever shows the board starts a game on it first, while it is still hidden:
//     board.Vycistení();
//     board.setPoin(0);
//     board.show();
// The board never shows another window: "Main menu" and a win are handed on through
// mainMenuRequested() and won(), which are meant to be connected directly.
class Form1 : public BorderlessWindow
{
    Q_OBJECT

public:
    explicit Form1(std::unique_ptr<model::RandomSource> random
                   = std::make_unique<model::ClockSeededRandom>());

    // New game: a new code, an empty board scrolled to its top, row 1 open, the left
    // button on Bottle1 and the right one on Bottle2.
    void Vycistení();
    // The points base added to the marks of a win.
    void setPoin(std::uint8_t poin);
    const model::Game &game() const;

signals:
    // "Main menu" was clicked; the board has already hidden itself.
    void mainMenuRequested();
    // The row just evaluated is wholly right. The board hides itself as soon as the
    // connected slots return.
    void won(std::uint8_t marks);

private:
    void createBoardArea();
    void createCommandColumn();
    void createSelectionColumn();
    void createPalette();
    void stackWindowControls();
    void connectHandlers();

    void holePressed(int Index, Qt::MouseButton button);
    void paletteBottlePressed(int Index, Qt::MouseButton button);
    void okClicked();
    void moveCorrectPiecesClicked();
    void arrowClicked(int Index);
    void mainMenuClicked();
    void helpLinkClicked(int Index);

    // Judges the current row, gives its mugs their verdict pictures and, on a win, runs
    // the win steps.
    void Hodnotit();
    // Hole Index shows the bottle of the kind stored in column PREX, row PREY.
    void PREKR(int PREX, int PREY, int Index);
    // Shows "OK" once the four holes of the current row hold pieces; never hides it.
    void applyFullRowRule();
    void setScrollOffset(int top);

    std::unique_ptr<model::RandomSource> m_random;
    model::Game m_game;

    // The viewport, and the board area scrolling in it.
    PictureBox *Picture2;
    PictureBox *Picture1;
    // In the board area: holes, their verdict mugs and the row numbers.
    std::array<ImageControl *, model::Holes> Image1;
    std::array<ImageControl *, model::Holes> Image3;
    std::array<LabelControl *, model::Rows> Label1;
    // Scroll arrows beside the board area: up, down.
    std::array<ImageControl *, 2> Image9;

    // Palette: bottle k - 1 shows piece kind k.
    std::array<ImageControl *, model::Kinds> Image2;
    Outline *Shape1;
    LabelControl *Label2;

    // Commands: main menu, new game, move correct pieces.
    ImageControl *Image7;
    ImageControl *Image10;
    ImageControl *Image11;

    // Legend: mug k shows the picture of verdict k (mug 0, blank, is hidden), each in an
    // outline with its caption.
    std::array<ImageControl *, 4> Image4;
    std::array<Outline *, 3> Shape2;
    std::array<LabelControl *, 3> Label3;

    // "OK", shown while the current row is full.
    ImageControl *Image8;
    // The left button's choice.
    std::array<ImageControl *, 1> Image5;
    // Hidden source of the empty-hole picture.
    ImageControl *Image6;
    // Help links: Czech, English.
    std::array<LabelControl *, 2> Label4;
};
