// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: start-up.
#include "commandline.h"
#include "form2.h"
#include "missingdisplay.h"
#include "picturefiles.h"
#include "startupmarks.h"
#include "windowflow.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("Code Pelmar"));
    QApplication::setApplicationVersion(QStringLiteral(CODE_PELMAR_VERSION));

    // Answered before the application object exists, so that "--help" needs no display.
    if (const std::optional<int> status = answerHelpOrVersion(argc, argv))
        return *status;

    const QtMessageHandler standardHandler = qInstallMessageHandler(reportMissingDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(standardHandler);
    // Qt has taken out the options it knows; what is left is the game's.
    if (const std::optional<int> status = refuseUnknownOptions(QCoreApplication::arguments()))
        return *status;
    QGuiApplication::setDesktopFileName(QStringLiteral(CODE_PELMAR_DESKTOP_ID));
    StartupMarks::mark("application constructed");

    // The menu is built in a turn of the event loop of its own, and shown in a later one once
    // its pictures are at hand: in the browser, where the program runs on the page's one
    // thread, Qt's start, the menu's building and its showing are then three short tasks, and
    // the page answers between them.
    WindowFlow windows;
    QTimer::singleShot(0, &app, [&app, &windows] {
        StartupMarks::markFirstPaint(windows.form2());
        StartupMarks::mark("window built");
        // In the browser the page has brought the pictures of its density beside the program.
        const Pictures::Set set = Pictures::setFor(app.devicePixelRatio());
        Pictures::whenAtHand(Pictures::Part::Windows, set, &app, [&windows] {
            QTimer::singleShot(0, &windows.form2(), [&windows] { windows.start(); });
        });
    });
    return app.exec();
}
