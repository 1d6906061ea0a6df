// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: who made the game and how to reach them, fixed when the game is built.
#pragma once

#include <QString>

// The author's credit, without punctuation after it ("© Pelmar Studio").
QString authorCredit();

// The number of years that follows the credit.
int creditYears();

// The author's e-mail address, shown in the About window and opened as a mail link.
QString ContactAddress();
