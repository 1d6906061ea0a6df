// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: a Windows program that prints, in UTF-8, the text of the message box
// with the title given once one is on the desktop, so that a test under Wine reads what the
// box says rather than how it looks:   messageboxtext TITLE SECONDS
// It fails when none appears within the number of seconds given.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: messageboxtext TITLE SECONDS\n", stderr);
        return 2;
    }
    const int tries = std::atoi(argv[2]) * 10;
    for (int tried = 0; tried < tries; ++tried) {
        // A message box is a dialog of the system's dialog class; its text is the static
        // control that every message box numbers 0xFFFF.
        if (const HWND box = FindWindowA("#32770", argv[1])) {
            wchar_t text[4096];
            const int length = GetDlgItemTextW(box, 0xFFFF, text, 4096);
            if (length > 0) {
                std::string utf8(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0,
                                                     nullptr, nullptr),
                                 '\0');
                WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), int(utf8.size()),
                                    nullptr, nullptr);
                std::fwrite(utf8.data(), 1, utf8.size(), stdout);
                std::fputc('\n', stdout);
                return 0;
            }
        }
        Sleep(100);
    }
    std::fprintf(stderr, "no message box \"%s\" with a text appeared within %s s\n", argv[1],
                 argv[2]);
    return 1;
}
