// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: a desktop whose document opener records what it is handed.
#include "desktoprecorder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

DesktopRecorder::DesktopRecorder(const QString &folder)
    : m_bin(folder + QStringLiteral("/bin"))
    , m_record(folder + QStringLiteral("/opened"))
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty()) {
        m_failure = QStringLiteral("Xvfb is missing: install the Debian package xvfb");
        return;
    }
    // The server picks a free display and writes its number to standard output.
    m_server.start(server,
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp")});
    while (!m_server.canReadLine() && m_server.waitForReadyRead(10000))
        continue;
    const QByteArray number = m_server.readLine().trimmed();
    if (number.isEmpty()) {
        m_failure = QStringLiteral("Xvfb did not start: ")
            + QString::fromLocal8Bit(m_server.readAllStandardError());
        return;
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(number);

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

DesktopRecorder::~DesktopRecorder()
{
    m_server.terminate();
    m_server.waitForFinished();
}

QProcessEnvironment DesktopRecorder::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       m_bin + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

QByteArrayList DesktopRecorder::received() const
{
    QFile record(m_record);
    if (!record.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList lines = record.readAll().split('\n');
    lines.removeAll(QByteArray());
    return lines;
}
