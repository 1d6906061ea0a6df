// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the main menu window, shown at start-up.
#include "form2.h"

#include "controlfont.h"
#include "credits.h"
#include "framedgroupbox.h"
#include "framewindowtable.h"
#include "groundcolours.h"
#include "hyperlink.h"
#include "imagecontrol.h"
#include "labelcontrol.h"
#include "picture.h"
#include "stacking.h"

namespace {

// The credit, the years and "About" on three lines of their own: the label breaks the
// caption at its width, and the runs of spaces leave no room for the next word.
QString creditLine()
{
    return authorCredit() + QStringLiteral(",      ") + QString::number(creditYears())
        + QStringLiteral(" years            About");
}

} // namespace

Form2::Form2()
    : BorderlessWindow(QStringLiteral("Code Pelmar  Main Menu"), windowtable::MainMenu::Size,
                       WindowGreen, Placement::CentredOnScreen)
{
    const QFont choiceFont = controlFont(QStringLiteral("Arial"), 18, Weight::Bold);

    Frame1 = new FramedGroupBox(this, QRect(8, 152, 393, 105), QStringLiteral("Jazyk/Language"),
                                controlFont(QStringLiteral("Comic Sans MS"), 9, Weight::Bold),
                                WindowGreen, Qt::white);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->hide();
    Label4 = new LabelControl(Frame1, QRect(0, 72, 393, 33), QStringLiteral("Cancel"), choiceFont,
                              Qt::white, Qt::AlignHCenter);
    Label3 = new LabelControl(Frame1, QRect(280, 40, 97, 33), QStringLiteral("English"), choiceFont,
                              Qt::white, Qt::AlignLeft);
    Label2 = new LabelControl(Frame1, QRect(24, 40, 73, 33), QStringLiteral("Česky"), choiceFont,
                              Qt::white, Qt::AlignLeft);
    stackTopFirst({Label4, Label3, Label2});

    Image4 = new ImageControl(this, QRect(124, 216, 160, 40), Picture("HelpButton"));
    Image3 = new ImageControl(this, QRect(216, 176, 160, 40), Picture("ExitButton"));
    Image2 = new ImageControl(this, QRect(32, 176, 160, 40), Picture("PlayButton"));
    Label1 = new LabelControl(this, QRect(248, 88, 137, 73), creditLine(),
                              controlFont(QStringLiteral("Comic Sans MS"), 12, Weight::Bold),
                              Qt::white, Qt::AlignLeft);
    Image1 = new ImageControl(this, QRect(8, 8, 401, 79), Picture("TitleBanner"),
                              ImageControl::Fit::Stretch);
    // The frame is a container window, so it lies above every picture and label.
    stackTopFirst({Frame1, Image4, Image3, Image2, Label1, Image1});

    connect(Image2, &ImageControl::clicked, this, &Form2::playRequested);
    connect(Image3, &ImageControl::clicked, this, &Form2::exitRequested);
    connect(Label1, &LabelControl::clicked, this, &Form2::aboutRequested);
    connect(Image4, &ImageControl::clicked, Frame1, &QWidget::show);
    connect(Label2, &LabelControl::clicked, this, [this] { openHelp(HelpLanguage::Czech); });
    connect(Label3, &LabelControl::clicked, this, [this] { openHelp(HelpLanguage::English); });
    connect(Label4, &LabelControl::clicked, Frame1, &QWidget::hide);
}

void Form2::openHelp(HelpLanguage language)
{
    HyperLink::OpenDocument(helpDocumentPath(language));
    Frame1->hide();
}
