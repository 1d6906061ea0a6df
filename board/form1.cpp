// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the game board window.
#include "form1.h"

#include "boardwindowtable.h"
#include "controlfont.h"
#include "groundcolours.h"
#include "helpdocuments.h"
#include "hyperlink.h"
#include "imagecontrol.h"
#include "labelcontrol.h"
#include "outline.h"
#include "picture.h"
#include "picturebox.h"
#include "pictures.h"
#include "stacking.h"

using model::columnOfHole;
using model::holeIndex;
using model::rowOfHole;

namespace {

const QColor HelpLinkYellow(255, 255, 0);

namespace Table = windowtable::Board;

// The layout is measured in twips, 15 to a pixel at 96 dots per inch.
constexpr int TwipsPerPixel = 15;
// Holes, mugs and row numbers stand a pitch apart, across and down.
constexpr int PitchTwips = Table::Pitch * TwipsPerPixel;
// The board area's offset with row 10 at the bottom of the viewport: one scroll step is a
// row, and the viewport shows Table::VisibleRows of them.
constexpr int LowestScrollOffset = -(model::Rows - Table::VisibleRows) * Table::Pitch;

// Turns twips into whole pixels by integer division, so a measure that is not a multiple of 15
// loses its remainder. The multiples of 15 used here come out exact: 3720 gives 248 px, and -600
// gives -40 px.
QRect fromTwips(int left, int top, int width, int height)
{
    return QRect(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel,
                 height / TwipsPerPixel);
}

// Builds the object name of one control in an indexed group: "Image1" and 5 give "Image1(5)".
QString arrayName(const char *control, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(index);
}

} // namespace

// `random` must not be null, since Vycistení dereferences it. The create functions fill the
// control members that stacking and connecting then use, so those two steps come last. No game is
// dealt here: that is left to Vycistení.
Form1::Form1(std::unique_ptr<model::RandomSource> random)
    : BorderlessWindow(QStringLiteral("Code Pelmar  Game"), Table::Size, WindowGreen,
                       Placement::CentredOnScreen)
    , m_random(std::move(random))
{
    setWindowIcon(Pictures::appIcon());
    createBoardArea();
    createCommandColumn();
    createSelectionColumn();
    createPalette();
    stackWindowControls();
    connectHandlers();
}

// Picture2 is the fixed viewport, 489 px high, and Picture1 the 969 px high area inside it that
// carries holes, mugs and row numbers. Scrolling moves Picture1 alone, and Qt clips it to its
// parent.
void Form1::createBoardArea()
{
    Picture2 = new PictureBox(this, fromTwips(3720, 120, 7215, 7335), BoardGreen,
                              PictureBox::Border::FlatSingle);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture1 = new PictureBox(Picture2->client(), fromTwips(0, 0, 6495, 14535), BoardGreen,
                              PictureBox::Border::None);
    Picture1->setObjectName(QStringLiteral("Picture1"));

    QWidget *area = Picture1->client();
    const Picture emptyHole(QStringLiteral("EmptyHole"));
    const Picture blankMug(QStringLiteral("BlankMug"));
    for (int i = 0; i < model::Holes; ++i) {
        const int r = i / model::Columns;
        const int c = i % model::Columns;
        // The hole in column c and row r starts at 48 px + c pitches across and 8 px + r pitches
        // down; both count from 0 here, though the model's columns count from 1.
        Image1[i] = new ImageControl(
            area, fromTwips(720 + PitchTwips * c, 120 + PitchTwips * r, 1320, 1320), emptyHole,
            ImageControl::Fit::Stretch);
        Image1[i]->setObjectName(arrayName("Image1", i));
        // The mug starts 16 px left of its hole and 40 px below the hole's top, so it covers the
        // hole's lower left corner. That is why connectHandlers gives both the same press handler.
        Image3[i] = new ImageControl(
            area, fromTwips(480 + PitchTwips * c, 720 + PitchTwips * r, 825, 855), blankMug);
        Image3[i]->setObjectName(arrayName("Image3", i));
    }
    const QFont rowNumberFont = controlFont(QStringLiteral("Comic Sans MS"), 20.25, Weight::Bold);
    for (int r = 0; r < model::Rows; ++r) {
        Label1[r] = new LabelControl(area, fromTwips(120, 480 + PitchTwips * r, 495, 735),
                                     QString::number(r + 1), rowNumberFont,
                                     palette().color(QPalette::ButtonText), Qt::AlignHCenter);
        Label1[r]->setObjectName(arrayName("Label1", r));
    }

    // Every mug lies above every hole and row number.
    QList<QWidget *> topFirst;
    // The list runs from front to back, so counting down puts the mug with the highest index in
    // front.
    for (int i = model::Holes - 1; i >= 0; --i)
        topFirst << Image3[i];
    // A row number ends 41 px from the area's left edge and the first column of holes starts at 48
    // px, so the two never overlap, and the numbers' place among the holes does not show.
    for (int i = 0; i < 8; ++i)
        topFirst << Image1[i];
    for (LabelControl *rowNumber : Label1)
        topFirst << rowNumber;
    for (int i = 8; i < model::Holes; ++i)
        topFirst << Image1[i];
    stackTopFirst(topFirst);

    // The board area covers the arrows' leftmost pixel column.
    Image9[0] = new ImageControl(Picture2->client(), fromTwips(6480, 3000, 600, 600),
                                 Picture(QStringLiteral("ArrowUp")));
    Image9[1] = new ImageControl(Picture2->client(), fromTwips(6480, 3720, 600, 600),
                                 Picture(QStringLiteral("ArrowDown")));
    for (int i = 0; i < 2; ++i)
        Image9[i]->setObjectName(arrayName("Image9", i));
    // Qt puts a new child in front of its older siblings, so the arrows, made after Picture1,
    // would otherwise lie over it.
    Picture1->raise();
}

void Form1::createCommandColumn()
{
    Image7 = new ImageControl(this, fromTwips(1320, 0, 2400, 600),
                              Picture(QStringLiteral("MainMenuButton")));
    Image10 = new ImageControl(this, fromTwips(1320, 600, 2400, 600),
                               Picture(QStringLiteral("NewGameButton")));
    Image11 = new ImageControl(this, fromTwips(1320, 1200, 2400, 600),
                               Picture(QStringLiteral("MoveCorrectButton")));
    Image7->setObjectName(QStringLiteral("Image7"));
    Image10->setObjectName(QStringLiteral("Image10"));
    Image11->setObjectName(QStringLiteral("Image11"));

    // Legend: outline k, with its caption, frames the mug of verdict k + 1.
    const std::array<int, 3> outlineTops = {4560, 1920, 3240};
    // Tops, captions and mugs are matched by index, not by position on screen: k = 1 is the
    // uppermost frame, at 128 px, with "Correct" and the picture RightMug.
    const std::array<QString, 3> captions
        = {QStringLiteral("Incorrect"), QStringLiteral("Correct"), QStringLiteral("Elsewhere")};
    // Hodnotit uses a verdict's number as an index into Image4, so this order must follow the
    // numbers of the model's verdicts. Reordering it would put the wrong mugs on the board.
    const std::array<QString, 4> mugPictures
        = {QStringLiteral("BlankMug"), QStringLiteral("WrongMug"), QStringLiteral("RightMug"),
           QStringLiteral("ElsewhereMug")};
    // Within a frame the caption sits 8 px and the mug 24 px below the top. The mug's 57 px then
    // end exactly at the frame's lower edge, 81 px down.
    for (int k = 0; k < 3; ++k) {
        const int top = outlineTops[k];
        Shape2[k] = new Outline(this, fromTwips(1320, top, 855, 1215), Qt::white);
        Shape2[k]->setObjectName(arrayName("Shape2", k));
        Label3[k] = new LabelControl(this, fromTwips(1320, top + 120, 855, 255), captions[k],
                                     defaultControlFont(), Qt::white, Qt::AlignHCenter);
        Label3[k]->setObjectName(arrayName("Label3", k));
        Image4[k + 1] = new ImageControl(this, fromTwips(1320, top + 360, 825, 855),
                                         Picture(mugPictures[k + 1]));
    }
    // The blank mug is only a picture source.
    Image4[0] = new ImageControl(this, fromTwips(1320, 6120, 825, 855), Picture(mugPictures[0]));
    // Vycistení copies this picture to every mug on the board, so the control has to exist
    // although it is never shown.
    Image4[0]->hide();
    for (int k = 0; k < 4; ++k)
        Image4[k]->setObjectName(arrayName("Image4", k));

    const QFont helpFont = controlFont(QStringLiteral("MS Sans Serif"), 12, Weight::Bold);
    Label4[0]
        = new LabelControl(this, fromTwips(1320, 6000, 1575, 375), QStringLiteral("Help Czech"),
                           helpFont, HelpLinkYellow, Qt::AlignLeft);
    Label4[1]
        = new LabelControl(this, fromTwips(1320, 6960, 1695, 375), QStringLiteral("Help English"),
                           helpFont, HelpLinkYellow, Qt::AlignLeft);
    for (int i = 0; i < 2; ++i)
        Label4[i]->setObjectName(arrayName("Label4", i));
}

void Form1::createSelectionColumn()
{
    // "OK" reaches 10 px under the viewport.
    Image8 = new ImageControl(this, fromTwips(2280, 1800, 1590, 1005),
                              Picture(QStringLiteral("OkButton")));
    // Hidden until applyFullRowRule finds the current row full; okClicked and Vycistení hide it
    // again.
    Image8->hide();
    Image8->setObjectName(QStringLiteral("Image8"));
    // Shows the piece the left button places. The right button's choice has no picture of its own
    // in this window.
    Image5[0] = new ImageControl(this, fromTwips(2280, 2880, 1350, 1350),
                                 Picture(QStringLiteral("Bottle1")), ImageControl::Fit::NaturalSize,
                                 ImageControl::Border::FlatSingle);
    Image5[0]->setObjectName(arrayName("Image5", 0));
    // The empty hole is only a picture source.
    Image6 = new ImageControl(this, fromTwips(2400, 3360, 600, 600),
                              Picture(QStringLiteral("EmptyHole")), ImageControl::Fit::Stretch);
    // Vycistení takes the picture for every cleared hole from here.
    Image6->hide();
    Image6->setObjectName(QStringLiteral("Image6"));
}

void Form1::createPalette()
{
    // Five rows of two; each left bottle starts 40 px outside the window and covers its
    // right neighbour up to 48 px.
    const std::array<int, 5> rowTops = {480, 1800, 3120, 4440, 5880};
    // Image2[k] shows piece k + 1, and the handlers rely on that when they look up a picture as
    // Image2[piece - 1]. The row is k / 2: k = 7 is a right bottle in the fourth row, 296 px down,
    // and starts at 0 instead of -8 px.
    for (int k = 0; k < model::Kinds; ++k) {
        const bool left = k % 2 == 0;
        const int leftEdge = left ? -600 : (k == 7 ? 0 : -120);
        const auto fit
            = (k == 6 || k == 7) ? ImageControl::Fit::NaturalSize : ImageControl::Fit::Stretch;
        Image2[k] = new ImageControl(this, fromTwips(leftEdge, rowTops[k / 2], 1320, 1320),
                                     Picture(QStringLiteral("Bottle%1").arg(k + 1)), fit);
        Image2[k]->setObjectName(arrayName("Image2", k));
    }
    Shape1 = new Outline(this, fromTwips(120, 240, 1095, 6975), Qt::white);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Label2 = new LabelControl(this, fromTwips(120, 240, 1095, 375), QStringLiteral("Pelmar's menu"),
                              defaultControlFont(), Qt::white, Qt::AlignHCenter);
    Label2->setObjectName(QStringLiteral("Label2"));
}

// Sets which control covers which where they overlap, whatever order they were made in. Each left
// bottle is listed before its right neighbour, and the legend's outlines and captions before their
// mugs. A control added to the window needs a place here too.
void Form1::stackWindowControls()
{
    stackTopFirst({Label4[1], Label4[0], Image6,    Image11,   Image10,   Image8,
                   Image7,    Shape1,    Image2[6], Label3[2], Shape2[2], Label3[1],
                   Shape2[1], Label3[0], Shape2[0], Label2,    Image2[4], Image2[2],
                   Image2[0], Image2[5], Image2[3], Image2[1], Image5[0], Image4[3],
                   Image4[2], Image4[1], Image4[0], Image2[7], Image2[8], Image2[9]});
    // The viewport is a child window: above every control of the window.
    Picture2->raise();
}

void Form1::connectHandlers()
{
    for (int i = 0; i < model::Holes; ++i) {
        // The index is captured by value, because the loop variable is gone by the time a press
        // arrives.
        const auto pressHole = [this, i](Qt::MouseButton button) { holePressed(i, button); };
        connect(Image1[i], &ImageControl::pressed, this, pressHole);
        // A press on a mug is a press on its hole.
        connect(Image3[i], &ImageControl::pressed, this, pressHole);
    }
    // Holes and bottles pass on which button was pressed, since left and right keep separate
    // pieces; the commands below need only a click.
    for (int k = 0; k < model::Kinds; ++k) {
        connect(Image2[k], &ImageControl::pressed, this,
                [this, k](Qt::MouseButton button) { paletteBottlePressed(k, button); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(Image9[i], &ImageControl::clicked, this, [this, i] { arrowClicked(i); });
        connect(Label4[i], &LabelControl::clicked, this, [this, i] { helpLinkClicked(i); });
    }
    connect(Image8, &ImageControl::clicked, this, &Form1::okClicked);
    connect(Image11, &ImageControl::clicked, this, &Form1::moveCorrectPiecesClicked);
    connect(Image7, &ImageControl::clicked, this, &Form1::mainMenuClicked);
    connect(Image10, &ImageControl::clicked, this, &Form1::Vycistení);
}

// Starts a new game and makes the window match it: scrolled to row 1, with empty holes, blank mugs
// and no "OK".
void Form1::Vycistení()
{
    setScrollOffset(0);
    m_game.newGame(*m_random);
    for (int h = 0; h < model::Holes; ++h) {
        Image1[h]->setPicture(Image6->picture());
        Image3[h]->setPicture(Image4[0]->picture());
    }
    // No row can be evaluated with empty holes, and the selected picture shows the left
    // button's new choice.
    Image8->hide();
    // Read after newGame, so that the picture follows the new game's choice; piece 1 is shown by
    // Image2[0].
    Image5[0]->setPicture(Image2[m_game.leftPiece() - 1]->picture());
}

void Form1::setPoin(std::uint8_t poin)
{
    m_game.Poin = poin;
}

// A reference to the window's own game, not a copy: it reflects every later move and is valid only
// as long as the window exists.
const model::Game &Form1::game() const
{
    return m_game;
}

// What a press does depends on the row: in the current row it places the button's piece, in an
// earlier row it picks up the piece there as that button's choice, and in a later row it does
// nothing.
void Form1::holePressed(int Index, Qt::MouseButton button)
{
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    const bool left = button == Qt::LeftButton;
    const int r = rowOfHole(Index);
    const int c = columnOfHole(Index);
    if (r == m_game.currentRow()) {
        // The model is changed first, because PREKR reads the piece back from the board. A hole
        // already filled simply gets the new piece.
        m_game.place(c, left ? m_game.leftPiece() : m_game.rightPiece());
        PREKR(c, r, Index);
        applyFullRowRule();
    } else if (r < m_game.currentRow()) {
        // Picking: the earlier row keeps its piece.
        const model::Piece kind = m_game.board(c, r);
        // A piece of 0 would index before Image2. Rows are passed only through "OK", which appears
        // once a row is full, so an earlier row has a piece in each hole.
        if (left) {
            m_game.setLeftPiece(kind);
            Image5[0]->setPicture(Image2[kind - 1]->picture());
        } else {
            m_game.setRightPiece(kind);
        }
    }
}

void Form1::paletteBottlePressed(int Index, Qt::MouseButton button)
{
    // Pieces count from 1 and the palette from 0: Index 3 is piece 4. Holes already filled keep
    // their pieces.
    const model::Piece kind = static_cast<model::Piece>(Index + 1);
    if (button == Qt::LeftButton) {
        m_game.setLeftPiece(kind);
        Image5[0]->setPicture(Image2[Index]->picture());
    } else if (button == Qt::RightButton) {
        m_game.setRightPiece(kind);
    }
}

// Judging comes before advancing, because Hodnotit works on the current row. On a win, `won` is
// emitted from within Hodnotit, so slots connected directly run before the row advances.
void Form1::okClicked()
{
    Hodnotit();
    m_game.advanceRow();
    Image8->hide();
}

// Has the model judge the current row, then shows each verdict on the mug beside its hole, using
// the legend's own pictures. Without an evaluation the mugs stay as they are and nothing is
// announced.
void Form1::Hodnotit()
{
    const int row = m_game.currentRow();
    const std::optional<model::Evaluation> evaluation = m_game.evaluate();
    if (!evaluation)
        return;
    for (int c = 1; c <= model::Columns; ++c) {
        // Columns count from 1 and verdicts from 0: column 2 takes verdicts[1].
        const auto verdict = static_cast<int>(evaluation->verdicts[c - 1]);
        Image3[holeIndex(c, row)]->setPicture(Image4[verdict]->picture());
    }
    if (evaluation->wins) {
        emit won(evaluation->marks);
        hide();
    }
}

// Redraws one hole from the model. Index must be the hole at column PREX and row PREY, and that
// hole must hold a piece: piece 3 takes its picture from Image2[2], while 0 would fall outside the
// array.
void Form1::PREKR(int PREX, int PREY, int Index)
{
    Image1[Index]->setPicture(Image2[m_game.board(PREX, PREY) - 1]->picture());
}

// Only ever shows "OK". It need not hide it when a piece is replaced, since placing over a piece
// leaves the row full.
void Form1::applyFullRowRule()
{
    if (m_game.isCurrentRowFull())
        Image8->show();
}

// The model places the pieces it knows in the current row; this then redraws those holes. They may
// complete the row, so the rule for "OK" is applied here as after a press.
void Form1::moveCorrectPiecesClicked()
{
    if (!m_game.placeKnown())
        return;
    const int row = m_game.currentRow();
    for (int c = 1; c <= model::Columns; ++c) {
        // A column with nothing known gives 0 and keeps its picture, which may show a piece the
        // player placed or an empty hole.
        if (m_game.known(c) != 0)
            PREKR(c, row, holeIndex(c, row));
    }
    applyFullRowRule();
}

void Form1::arrowClicked(int Index)
{
    // Down (1) moves the area up towards row 10, up (0) moves it back towards row 1.
    int top = Picture1->y();
    // The offset starts at 0 and changes by one pitch at a time, so it meets both ends exactly and
    // stays between LowestScrollOffset and 0. At 0 the up arrow does nothing, and at the lowest
    // offset the down arrow does nothing.
    if (top > LowestScrollOffset && Index == 1)
        setScrollOffset(top - Table::Pitch);
    top = Picture1->y();
    if (top < 0 && Index == 0)
        setScrollOffset(top + Table::Pitch);
}

// Holes, mugs and row numbers are children of the area and move with it. The offset is not checked
// here; callers keep it in range.
void Form1::setScrollOffset(int top)
{
    Picture1->move(0, top);
}

// Only hides the window: the game and the scroll position stay as they were.
void Form1::mainMenuClicked()
{
    hide();
    emit mainMenuRequested();
}

// Index is the link's place in Label4, 0 for Czech and 1 for English, so the two must keep the
// same order.
void Form1::helpLinkClicked(int Index)
{
    HyperLink::OpenDocument(
        helpDocumentPath(Index == 0 ? HelpLanguage::Czech : HelpLanguage::English));
}
