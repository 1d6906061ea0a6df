// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the command line, answered before any display is reached.
#pragma once

#include <optional>

// Reads the arguments the program was started with. "--help"
// and "--version" print to standard output and give status 0; an option neither the game
// nor Qt knows prints one line naming it and a hint at "--help" to standard error and
// gives status 2. Qt's own options ("-platform", "-display", ...) are accepted and left to
// the application object, which applies them. Returns nothing when the game is to start.
std::optional<int> answerCommandLine(int argc, char *argv[]);
