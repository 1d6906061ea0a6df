// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the About window, with the author's credit and a mail link.
#include "form3.h"

#include "controlfont.h"
#include "credits.h"
#include "framewindowtable.h"
#include "groundcolours.h"
#include "hyperlink.h"
#include "imagecontrol.h"
#include "labelcontrol.h"
#include "picture.h"
#include "picturebox.h"
#include "picturedrawing.h"
#include "stacking.h"

#include <QGuiApplication>
#include <QPainter>

Form3::Form3()
    : BorderlessWindow(QStringLiteral("Code Pelmar  About"), windowtable::About::Size,
                       QGuiApplication::palette().color(QPalette::Button),
                       Placement::DesktopDefault)
    , m_background(Picture("AboutPhoto"))
{
    Picture1
        = new PictureBox(this, QRect(0, 0, 217, 73), WindowGreen, PictureBox::Border::Sunken3D);
    Image1 = new ImageControl(Picture1->client(), QRect(8, 8, 204, 49), Picture("TitleBanner"),
                              ImageControl::Fit::Stretch);
    Image2 = new ImageControl(this, QRect(536, 368, 106, 67), Picture("OkButton"));

    Label2 = new LabelControl(this, QRect(32, 96, 151, 16), ContactAddress(),
                              controlFont(QStringLiteral("Arial"), 9.75, Weight::Bold),
                              QColor(0, 0, 255), Qt::AlignHCenter);
    // The address keeps its left and top edges and takes the size of its text.
    Label2->setWordWrap(false);
    Label2->adjustSize();

    const QString credit
        = authorCredit() + QStringLiteral(", ") + QString::number(creditYears()) + " years";
    Label1
        = new LabelControl(this, QRect(8, 72, 201, 25), credit,
                           controlFont(QStringLiteral("Comic Sans MS"), 11.25, Weight::Bold),
                           QGuiApplication::palette().color(QPalette::ButtonText), Qt::AlignLeft);
    // The picture box is a container window, so it lies above every picture and label.
    stackTopFirst({Picture1, Image2, Label2, Label1});

    connect(Image2, &ImageControl::clicked, this, &Form3::mainMenuRequested);
    connect(Label2, &LabelControl::clicked, this,
            [] { HyperLink::OpenDocument(QStringLiteral("mailto:") + ContactAddress()); });
}

void Form3::paintEvent(QPaintEvent *)
{
    // The photograph at its natural size from the top-left corner, never stretched.
    QPainter painter(this);
    drawPicture(painter, QPoint(0, 0), m_background);
}
