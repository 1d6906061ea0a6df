// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: a desktop program carries its pictures and has nowhere to fetch them from.
#include "picturefetch.h"

#include <QTimer>

namespace Pictures {

void fetchPictureFile(const QString &, const QString &, std::function<void(bool)> done)
{
    // Answered as the page answers, after the asking code has returned.
    QTimer::singleShot(0, [done = std::move(done)] { done(false); });
}

} // namespace Pictures
