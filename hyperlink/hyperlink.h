// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the hand-off of documents and links to the desktop.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace HyperLink {

// Asks the desktop to open a local file path, or a "mailto:" link, with the program
// registered for its kind. Returns at once; whether the desktop managed is not reported.
void OpenDocument(const QString &text);

// What finally receives the URL. The desktop's own opener unless replaced; tests put a
// recorder here, since no desktop answers under the offscreen platform.
using Opener = std::function<void(const QUrl &url)>;

// Installs an opener and returns the one it replaces.
Opener setOpener(Opener opener);

} // namespace HyperLink
