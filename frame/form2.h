// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the main menu window, shown at start-up.
#pragma once

#include "borderlesswindow.h"
#include "helpdocuments.h"

class FramedGroupBox;
class ImageControl;
class LabelControl;

// The hub of the game: plays, opens the About window and ends the program, which the
// owner of the windows carries out on the signals. Help in either language opens from the
// language frame without leaving the menu.
class Form2 : public BorderlessWindow
{
    Q_OBJECT

public:
    Form2();

signals:
    void playRequested();
    void aboutRequested();
    void exitRequested();

private:
    void openHelp(HelpLanguage language);

    // The language frame and its three choices.
    FramedGroupBox *Frame1;
    LabelControl *Label4;
    LabelControl *Label3;
    LabelControl *Label2;

    ImageControl *Image4;
    ImageControl *Image3;
    ImageControl *Image2;
    LabelControl *Label1;
    ImageControl *Image1;
};
