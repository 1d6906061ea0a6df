// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: a desktop whose document opener records what it is handed.
#pragma once

#include <QByteArrayList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A desktop for Qt's xcb platform on a private X server (harness/withxserver, Debian's
// xvfb), whose desktop services hand documents to the first "xdg-open" on the path; the
// recorder put there writes each argument it receives as one line into a file in the folder
// given.
class DesktopRecorder
{
public:
    explicit DesktopRecorder(const QString &folder);

    // Why the desktop could not be set up; empty when it was.
    QString failure() const { return m_failure; }
    // The command line that runs the program with these arguments on the desktop's own X
    // server, which ends with it, in the environment() it is to be started with.
    QStringList commandLine(const QString &program, const QStringList &arguments) const;
    QProcessEnvironment environment() const;
    // The arguments handed to the opener so far, one each.
    QByteArrayList received() const;

private:
    QString m_bin;
    QString m_record;
    QString m_failure;
};
