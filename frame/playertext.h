// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: text for the player who started the game from a command line.
#pragma once

#include <QString>

enum class PlayerStream { Output, Error };

// Writes the text to standard output or standard error, in UTF-8 on Windows. A Windows
// window program started from a console has no standard streams of its own: the text goes
// to its parent's console, and with no console at all, into a message box.
void showPlayerText(PlayerStream stream, const QString &text);
