// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: playing the board through its window, as a player does.
#pragma once

#include "fixedcode.h"
#include "form1.h"
#include "game.h"
#include "imagecontrol.h"
#include "pictures.h"
#include "randomsource.h"
#include "windowtable.h"

#include <QImage>
#include <QTest>

#include <array>
#include <memory>

namespace boardtest {

using modeltest::FixedCode;
using modeltest::Row;

// The board's points and areas, in window coordinates (frame/windows.json).
namespace Board = windowtable::Board;

// A board on screen with a new game on the given code.
inline std::unique_ptr<Form1> startedBoard(Row code = {1, 2, 3, 4})
{
    auto form = std::make_unique<Form1>(std::make_unique<FixedCode>(code));
    form->Vycistení();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the board window was not exposed");
    return form;
}

template<typename Control = ImageControl> Control *control(const Form1 &form, const QString &name)
{
    auto *found = form.findChild<Control *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

inline ImageControl *hole(const Form1 &form, int index)
{
    return control(form, QStringLiteral("Image1(%1)").arg(index));
}

inline ImageControl *mug(const Form1 &form, int index)
{
    return control(form, QStringLiteral("Image3(%1)").arg(index));
}

inline bool okShown(const Form1 &form)
{
    return control(form, QStringLiteral("Image8"))->isVisible();
}

inline int scrollOffset(const Form1 &form)
{
    return control<QWidget>(form, QStringLiteral("Picture1"))->y();
}

// The board area scrolls inside the viewport's border; holes and mugs stand on a pitch of
// a row in it.
inline QPoint boardAreaOrigin(const Form1 &form)
{
    return Board::ViewportInside.topLeft() + QPoint(0, scrollOffset(form));
}

inline QPoint holeTopLeft(const Form1 &form, int index)
{
    return boardAreaOrigin(form) + Board::FirstHoleInArea
        + Board::Pitch * QPoint(index % model::Columns, index / model::Columns);
}

inline QPoint mugTopLeft(const Form1 &form, int index)
{
    return holeTopLeft(form, index) + Board::MugFromHole;
}

// A point of the hole that no mug covers.
inline QPoint holePoint(const Form1 &form, int index)
{
    return holeTopLeft(form, index) + Board::HolePress;
}

// A point of the palette bottle of the kind where its picture is not covered.
inline QPoint paletteBottlePoint(model::Piece kind)
{
    return Board::Palette.at(kind - 1);
}

// Button down and up again at a point of the window: a press for the controls that act on
// the button going down, a click for the others.
inline void click(Form1 &form, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(form.windowHandle(), button, {}, at);
    QTest::mouseRelease(form.windowHandle(), button, {}, at);
}

// The button going down and, once the caller has looked, coming up again.
struct HeldPress
{
    HeldPress(Form1 &form, QPoint at, Qt::MouseButton button)
        : window(form.windowHandle())
        , at(at)
        , button(button)
    {
        QTest::mousePress(window, button, {}, at);
    }
    ~HeldPress() { QTest::mouseRelease(window, button, {}, at); }

    QWindow *window;
    QPoint at;
    Qt::MouseButton button;
};

// Scrolls with the arrows until the row is in the viewport.
inline void scrollToShow(Form1 &form, int row)
{
    const int wanted = -Board::Pitch * std::max(0, row - Board::VisibleRows);
    while (scrollOffset(form) > wanted)
        click(form, Board::ArrowDown);
    while (scrollOffset(form) < wanted)
        click(form, Board::ArrowUp);
}

// Chooses each kind with the left button on the palette and puts it into its column of
// the current row.
inline void fillCurrentRow(Form1 &form, Row kinds)
{
    const int row = form.game().currentRow();
    scrollToShow(form, row);
    for (int column = 1; column <= model::Columns; ++column) {
        click(form, paletteBottlePoint(kinds[column - 1]));
        click(form, holePoint(form, model::holeIndex(column, row)));
    }
}

inline void playRow(Form1 &form, Row kinds)
{
    fillCurrentRow(form, kinds);
    click(form, Board::Ok);
}

inline QImage screen(Form1 &form)
{
    return form.grab().toImage();
}

// Where `picture` is opaque inside `area`, the screen shows exactly it with the picture's
// top-left corner at `at`. Empty when it does, else the first difference.
inline QString pictureMismatch(const QImage &screen, QPoint at, const QPixmap &picture,
                               QRect area = {})
{
    const QImage image = picture.toImage();
    if (area.isNull())
        area = image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb expected = image.pixel(x, y);
            if (qAlpha(expected) != 255)
                continue;
            const QRgb shown = screen.pixel(at + QPoint(x, y));
            if (qRgb(qRed(shown), qGreen(shown), qBlue(shown)) != (expected | 0xff000000))
                return QStringLiteral("picture pixel (%1, %2) shows as #%3 instead of #%4")
                    .arg(x)
                    .arg(y)
                    .arg(shown & 0xffffff, 6, 16, QLatin1Char('0'))
                    .arg(expected & 0xffffff, 6, 16, QLatin1Char('0'));
        }
    }
    return {};
}

// The part of a picture placed at topLeft in the board area that the viewport shows.
inline QRect inViewport(QPoint topLeft, QRect area)
{
    return area.intersected(Board::ViewportInside.translated(-topLeft));
}

inline QString holeMismatch(Form1 &form, int index, const QString &pictureName)
{
    // Holes stretch their picture; only the empty hole's is smaller than the hole. No mug
    // ever covers columns 40 to 79.
    const QPoint at = holeTopLeft(form, index);
    return pictureMismatch(screen(form), at,
                           Pictures::pixmap(pictureName, form.devicePixelRatioF()).scaled(88, 88),
                           inViewport(at, QRect(40, 0, 40, 88)));
}

inline QString mugMismatch(Form1 &form, int index, const QString &pictureName)
{
    const QPoint at = mugTopLeft(form, index);
    return pictureMismatch(screen(form), at,
                           Pictures::pixmap(pictureName, form.devicePixelRatioF()),
                           inViewport(at, QRect(0, 0, 55, 57)));
}

inline QString selectedPieceMismatch(Form1 &form, const QString &pictureName)
{
    // Inside the 1-px border.
    return pictureMismatch(screen(form), Board::SelectedPieceInside,
                           Pictures::pixmap(pictureName, form.devicePixelRatioF()));
}

} // namespace boardtest
