// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: text for the player who started the game from a command line.
#include "playertext.h"

#ifdef Q_OS_WIN

#include <QCoreApplication>

#include <windows.h>

namespace {

// Writes to a console as text of any script, or to a pipe or a file as UTF-8. False when
// the handle leads nowhere.
bool writeTo(HANDLE handle, const QString &text)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE
        || GetFileType(handle) == FILE_TYPE_UNKNOWN)
        return false;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode))
        return WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr);
    const QByteArray bytes = text.toUtf8();
    return WriteFile(handle, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
}

} // namespace

void showPlayerText(PlayerStream stream, const QString &text)
{
    if (writeTo(GetStdHandle(stream == PlayerStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE),
                text))
        return;
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                           FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        // The console's prompt came back when the game started: the text begins on a line
        // of its own.
        const bool written = writeTo(console, QLatin1Char('\n') + text);
        CloseHandle(console);
        if (written)
            return;
    }
    MessageBoxW(nullptr, qUtf16Printable(text.trimmed()),
                qUtf16Printable(QCoreApplication::applicationName()),
                MB_OK | (stream == PlayerStream::Output ? MB_ICONINFORMATION : MB_ICONERROR));
}

#else

#include <cstdio>

void showPlayerText(PlayerStream stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream == PlayerStream::Output ? stdout : stderr);
}

#endif
