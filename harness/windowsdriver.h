// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: driving the four windows through their screens, as a player does.
#pragma once

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form5.h"
#include "windowflow.h"
#include "windowtable.h"

#include <QApplication>
#include <QTest>

namespace frametest {

// Window coordinates of the controls a player clicks (frame/windows.json). The main menu's
// credit line is pressed on its first line, which the open language frame leaves uncovered.
namespace MainMenu = windowtable::MainMenu;
namespace About = windowtable::About;
namespace Result = windowtable::Result;

inline void click(QWidget &window, QPoint at)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

// A double-click of the left button at a point of the screen, as the desktop delivers
// it: each press goes to the window that is on screen under the pointer at that moment,
// the second within the double-click interval of the first.
inline void doubleClickAt(QPoint global)
{
    for (int press = 0; press < 2; ++press) {
        QTest::lastMouseTimestamp += 1;
        QWindow *window = QGuiApplication::topLevelAt(global);
        if (!window)
            continue;
        const QPointF local = window->mapFromGlobal(global);
        qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, QTest::lastMouseTimestamp);
        qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, {}, QTest::lastMouseTimestamp);
        QCoreApplication::processEvents();
    }
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

// The windows on screen, without creating any that does not exist yet.
inline QList<QWidget *> visibleWindows()
{
    QList<QWidget *> visible;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            visible.append(window);
    }
    return visible;
}

template<typename Window> bool windowExists()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<Window *>(window))
            return true;
    }
    return false;
}

// The windows with the program's end replaced by a count, on a board with a fixed code.
struct Windows
{
    explicit Windows(std::unique_ptr<model::RandomSource> boardRandom)
        : flow(std::move(boardRandom), [this] { ++ends; })
    {
        flow.start();
        if (!QTest::qWaitForWindowExposed(&flow.form2()))
            qFatal("the main menu was not exposed");
    }

    int ends = 0;
    WindowFlow flow;
};

} // namespace frametest
