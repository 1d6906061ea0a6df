// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: a Windows program that says whether a top-level window of the title
// given is shown, as Windows itself keeps it, whatever the X server under Wine shows:
//     windowshown TITLE
// Its status is 0 when one is shown, 1 when none is.
#include <windows.h>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: windowshown TITLE\n", stderr);
        return 2;
    }
    struct Search
    {
        const char *title;
        bool shown = false;
    } search{argv[1]};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto &search = *reinterpret_cast<Search *>(data);
            char title[256];
            if (IsWindowVisible(window) && GetWindowTextA(window, title, sizeof title) > 0
                && std::strcmp(title, search.title) == 0)
                search.shown = true;
            return !search.shown;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.shown ? 0 : 1;
}
