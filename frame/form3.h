// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the About window, with the author's credit and a mail link.
#pragma once

#include "borderlesswindow.h"
#include "picture.h"

class ImageControl;
class LabelControl;
class PictureBox;

// A product photograph under the title banner, the credit and the contact address; a
// click on the address writes to the author, "OK" leads back to the main menu.
class Form3 : public BorderlessWindow
{
    Q_OBJECT

public:
    Form3();

signals:
    void mainMenuRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Picture m_background;

    PictureBox *Picture1;
    ImageControl *Image1;
    ImageControl *Image2;
    LabelControl *Label2;
    LabelControl *Label1;
};
