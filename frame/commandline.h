// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the command line.
#pragma once

#include <QStringList>

#include <optional>

// Answers "-h"/"--help" and "-v"/"--version" before any application object exists, so that
// they need no display, and ignores every other argument. Prints the answer and returns
// status 0, or returns nothing when the game is to start.
std::optional<int> answerHelpOrVersion(int argc, char *argv[]);

// Reads the arguments the application object left, once Qt has taken its own options out
// of them ("-platform", "-reverse", ... as this platform knows them). An option left over
// is unknown: prints one line naming it and a hint at "--help" to standard error and
// returns status 2. Returns nothing when the game is to start.
std::optional<int> refuseUnknownOptions(const QStringList &arguments);
