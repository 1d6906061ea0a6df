// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: a desktop whose document opener records what it is handed.
#include "desktoprecorder.h"

#include <QDir>
#include <QFile>

// Writes a shell script named xdg-open that appends its arguments to a record file, which
// received() reads back. The script is found only by a program started with environment(), which
// puts its folder first on PATH, and failure() should be checked before relying on either.
DesktopRecorder::DesktopRecorder(const QString &folder)
    : m_bin(folder + QStringLiteral("/bin"))
    , m_record(folder + QStringLiteral("/opened"))
{
    QDir().mkpath(m_bin);
    QFile opener(m_bin + QStringLiteral("/xdg-open"));
    if (!opener.open(QIODevice::WriteOnly)
        || opener.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >>'" + QFile::encodeName(m_record)
                        + "'\n")
            < 0
        || !opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner))
        m_failure = QStringLiteral("cannot write the recorder ") + opener.fileName();
}

QStringList DesktopRecorder::commandLine(const QString &program,
                                         const QStringList &arguments) const
{
    return QStringList {QStringLiteral(WITH_X_SERVER), program} + arguments;
}

QProcessEnvironment DesktopRecorder::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       m_bin + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    // Forces X11 even when the tests run in a Wayland session.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

QByteArrayList DesktopRecorder::received() const
{
    QFile record(m_record);
    // The script's first run creates the file, so until then nothing was received.
    if (!record.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList lines = record.readAll().split('\n');
    // Each line ends in a line break, so "a\nb\n" splits into three pieces, the last one empty.
    lines.removeAll(QByteArray());
    return lines;
}
