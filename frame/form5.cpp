// Code Pelmar: the result window, shown after a won game with the marks earned.
#include "form5.h"

#include "controlfont.h"
#include "imagecontrol.h"
#include "labelcontrol.h"
#include "pictures.h"
#include "stacking.h"
#include "windowgreen.h"

Form5::Form5()
    : BorderlessWindow(QStringLiteral("Code Pelmar  Congratulate"), QSize(181, 167), WindowGreen,
                       Placement::DesktopDefault)
{
    const QFont sentenceFont = controlFont(QStringLiteral("MS Sans Serif"), 13.5, Weight::Bold);

    Image2 = new ImageControl(this, QRect(8, 48, 160, 40), Pictures::pixmap("NewGameButton"));
    Image1 = new ImageControl(this, QRect(8, 8, 160, 40), Pictures::pixmap("MainMenuButton"));
    // The number lies over the run of spaces on the sentence's second line.
    Label2 = new LabelControl(this, QRect(56, 120, 25, 25), QStringLiteral("10"), sentenceFont,
                              Qt::white, Qt::AlignLeft);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1 = new LabelControl(this, QRect(8, 96, 169, 65),
                              QStringLiteral("Congratulate. You have     marks."), sentenceFont,
                              Qt::white, Qt::AlignLeft);
    stackTopFirst({Image2, Image1, Label2, Label1});

    connect(Image1, &ImageControl::clicked, this, &Form5::mainMenuRequested);
    connect(Image2, &ImageControl::clicked, this, &Form5::newGameRequested);
}

void Form5::setMarksCaption(const QString &caption)
{
    Label2->setText(caption);
}
