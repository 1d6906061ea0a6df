// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: a desktop whose document opener records what it is handed.
#pragma once

#include <QByteArrayList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// A private X server (Debian's xvfb) for Qt's xcb platform, whose desktop services hand
// documents to the first "xdg-open" on the path; the recorder put there writes each
// argument it receives as one line into a file in the folder given.
class DesktopRecorder
{
public:
    explicit DesktopRecorder(const QString &folder);
    ~DesktopRecorder();

    // Why the desktop could not be set up; empty when it was.
    QString failure() const { return m_failure; }
    // The environment for a program to reach this desktop with.
    QProcessEnvironment environment() const;
    // The arguments handed to the opener so far, one each.
    QByteArrayList received() const;

private:
    QProcess m_server;
    QString m_display;
    QString m_bin;
    QString m_record;
    QString m_failure;
};
