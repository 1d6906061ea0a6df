// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the result window, shown after a won game with the marks earned.
#include "form5.h"

#include "controlfont.h"
#include "framewindowtable.h"
#include "groundcolours.h"
#include "imagecontrol.h"
#include "labelcontrol.h"
#include "picture.h"
#include "stacking.h"

namespace {

// The sentence breaks after "You", so that its second line starts with "have" and a gap
// of five spaces follows it.
const QPoint SentenceAt(8, 96);

// The gap on the sentence's second line, where the marks stand, from the sentence's top:
// the marks are drawn as the second line of a caption of their own, so that they sit on the
// sentence's second baseline wherever Qt puts it. Qt 6.8 measures the face in fractions of
// a pixel (a line of 20.11 pixels), which a caption placed one whole line lower misses by one
// pixel. The face standing in for "MS Sans Serif" has narrower spaces than the face the
// window was laid out for, so the gap is measured rather than taken from the design's
// (56, 120).
QRect marksGap(const QFont &font)
{
    const QFontMetrics metrics(font);
    return QRect(SentenceAt.x() + metrics.horizontalAdvance(QStringLiteral("have")), SentenceAt.y(),
                 metrics.horizontalAdvance(QStringLiteral("     ")), metrics.lineSpacing() + 25);
}

// The marks on the caption's second line, below a first line left empty.
QString marksLines(const QString &caption)
{
    return QLatin1Char('\n') + caption;
}

} // namespace

Form5::Form5()
    : BorderlessWindow(QStringLiteral("Code Pelmar  Congratulate"), windowtable::Result::Size,
                       WindowGreen, Placement::DesktopDefault)
{
    const QFont font = controlFont(QStringLiteral("MS Sans Serif"), 13.5, Weight::Bold);

    Image2 = new ImageControl(this, QRect(8, 48, 160, 40), Picture("NewGameButton"));
    Image1 = new ImageControl(this, QRect(8, 8, 160, 40), Picture("MainMenuButton"));
    // Centred in the gap, so that one digit and two both read as a word of the sentence.
    Label2 = new LabelControl(this, marksGap(font), marksLines(QStringLiteral("10")), font,
                              Qt::white, Qt::AlignHCenter);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1 = new LabelControl(this, QRect(SentenceAt, QSize(169, 65)),
                              QStringLiteral("Congratulate. You have     marks."), font, Qt::white,
                              Qt::AlignLeft);
    stackTopFirst({Image2, Image1, Label2, Label1});

    connect(Image1, &ImageControl::clicked, this, &Form5::mainMenuRequested);
    connect(Image2, &ImageControl::clicked, this, &Form5::newGameRequested);
}

void Form5::setMarksCaption(const QString &caption)
{
    Label2->setText(marksLines(caption));
}
