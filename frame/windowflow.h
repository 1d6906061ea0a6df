// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the four windows and the moves between them.
#pragma once

#include "randomsource.h"

#include <cstdint>
#include <functional>
#include <memory>

class BorderlessWindow;
class Form1;
class Form2;
class Form3;
class Form5;

// Owns the board, main menu, About and result windows. Each comes into being, hidden and
// as designed, the first time it is needed, and lives until the program ends. Every
// command that leads from one window to another is one handler here, so that after it
// exactly one window is on screen:
//
//     WindowFlow windows;
//     windows.start();   // the main menu, centred
//     app.exec();
class WindowFlow
{
public:
    // Ends the process with status 0; tests put a recorder here.
    using EndProgram = std::function<void()>;

    explicit WindowFlow(std::unique_ptr<model::RandomSource> boardRandom
                        = std::make_unique<model::ClockSeededRandom>(),
                        EndProgram endProgram = quitApplication);
    ~WindowFlow();

    // Creates the main menu and shows it.
    void start();

    Form1 &form1();
    Form2 &form2();
    Form3 &form3();
    Form5 &form5();

private:
    static void quitApplication();

    // Makes the window on the first call, hidden and as designed, with its commands
    // connected and the program's end on its close request, and returns it ever after.
    template<typename Window, typename... Arguments>
    Window &createdOnce(std::unique_ptr<Window> &window, Arguments &&...arguments);
    void connectCommands(Form1 &board);
    void connectCommands(Form2 &menu);
    void connectCommands(Form3 &about);
    void connectCommands(Form5 &result);
    void endOnCloseRequest(BorderlessWindow &window);

    // From the main menu ("Play") and the result window ("New game"): starts a new game
    // with points base 0 on the hidden board, then hides the window given in and shows
    // the board.
    void startGame(BorderlessWindow &leaving);
    // From the main menu.
    void showAbout();
    void exit();
    // From the About window.
    void leaveAbout();
    // From the result window.
    void leaveResultForMainMenu();
    // From the board, which hides itself around these.
    void leaveBoardForMainMenu();
    void showResult(std::uint8_t marks);

    std::unique_ptr<model::RandomSource> m_boardRandom;
    EndProgram m_endProgram;

    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<Form2> m_form2;
    std::unique_ptr<Form3> m_form3;
    std::unique_ptr<Form5> m_form5;
};
