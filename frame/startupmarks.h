// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the moments of start-up, written down for the benchmark.
#pragma once

class QWidget;

// Where the environment names a file in CODE_PELMAR_STARTUP_MARKS, each moment is added
// to it as one line: the monotonic clock in nanoseconds, then the moment's name, for
// tools/bench to set against the moment it started the process, and for tools/roundtrips
// to wait for the first paint by. Otherwise nothing is written, and a mark costs one look
// at the environment.
//
//     QApplication app(argc, argv);
//     StartupMarks::mark("application constructed");
namespace StartupMarks {

void mark(const char *moment);

// Marks "first paint finished" once the window's first paint has been drawn and handed
// to the window system.
void markFirstPaint(QWidget &window);

} // namespace StartupMarks
