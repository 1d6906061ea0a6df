// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the moments of start-up, written down for the benchmark.
#include "startupmarks.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace StartupMarks {

namespace {

const char *marksFile()
{
    static const char *const file = std::getenv("CODE_PELMAR_STARTUP_MARKS");
    return file;
}

// Waits for the window's first paint event, and marks once the repaint it belongs to,
// flush included, has run to its end.
class FirstPaintWatch : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                watched,
                [this] {
                    mark("first paint finished");
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void mark(const char *moment)
{
    if (!marksFile())
        return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    if (std::FILE *file = std::fopen(marksFile(), "a")) {
        std::fprintf(file, "%lld %s\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                     moment);
        std::fclose(file);
    }
}

void markFirstPaint(QWidget &window)
{
    if (marksFile())
        window.installEventFilter(new FirstPaintWatch(&window));
}

} // namespace StartupMarks
