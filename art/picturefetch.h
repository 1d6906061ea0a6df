// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: fetching a file of pictures from the page the program runs in.
#pragma once

#include <QString>

#include <functional>

namespace Pictures {

// Asks the page for the file of pictures named (for example "Windows@2x") and writes it to
// `path`; calls `done` with whether it did. Only the browser's page has such files: a
// desktop program, which carries its pictures, answers false.
void fetchPictureFile(const QString &name, const QString &path, std::function<void(bool)> done);

} // namespace Pictures
