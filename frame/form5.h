// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the result window, shown after a won game with the marks earned.
#pragma once

#include "borderlesswindow.h"

#include <cstdint>

class ImageControl;
class LabelControl;

// Leads back to the main menu or straight into a new game. The win writes the marks into
// Poin and then their caption; nothing in the window changes either.
class Form5 : public BorderlessWindow
{
    Q_OBJECT

public:
    Form5();

    // The marks of the latest win.
    std::uint8_t Poin = 0;

    // The number shown in the sentence's gap.
    void setMarksCaption(const QString &caption);

signals:
    void mainMenuRequested();
    void newGameRequested();

private:
    ImageControl *Image2;
    ImageControl *Image1;
    LabelControl *Label2;
    LabelControl *Label1;
};
