// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: starting without a display to show the windows on.
#pragma once

#include <QtGlobal>

// A message handler for the application's construction: when no windowing system can be
// reached, it says so in one line and ends the program with status 1, instead of Qt's
// abort. Qt's own platform messages, which would say the same at length, are dropped.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext &context,
                          const QString &message);
