// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the files the pictures come in where the program does not carry them.
#pragma once

#include "pictures.h"

#include <QObject>
#include <QString>

#include <functional>

namespace Pictures {

// The desktop programs carry every picture. The browser's program carries none: the page
// brings each set in files of its own, which the game takes in as Qt resources as they come.
// The windows' pictures are one file a set, fetched for the set the first window needs; the
// About window's photograph, its largest picture, is a file of its own, fetched when the
// window is first opened.
enum class Part { Windows, AboutPhoto };
// The part a picture is in.
Part partOf(const QString &name);

// Whether the part's pictures of that set can be drawn now.
bool isAtHand(Part part, Set set);
// Starts fetching the part's pictures of that set where they are not at hand; arrivals()
// tells when they have come.
void bring(Part part, Set set);
// Calls `then` once the part's pictures of that set are at hand, or could not be fetched:
// at once where they are, later where the page fetches them, never after `context` has gone.
void whenAtHand(Part part, Set set, const QObject *context, std::function<void()> then);

// Tells when a part's file has come, so that windows drawn without it draw again.
class Arrivals : public QObject
{
    Q_OBJECT

signals:
    void arrived();
};
Arrivals &arrivals();

} // namespace Pictures
