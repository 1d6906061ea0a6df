// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the four windows and the moves between them.
#include "windowflow.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form5.h"
#include "picturefiles.h"

#include <QApplication>
#include <QWidget>

#include <utility>

#ifdef Q_OS_WASM
#include "webpageevents.h"

#include <emscripten/val.h>
#endif

WindowFlow::WindowFlow(std::unique_ptr<model::RandomSource> boardRandom, EndProgram endProgram)
    : m_boardRandom(std::move(boardRandom))
    , m_endProgram(std::move(endProgram))
{
}

WindowFlow::~WindowFlow() = default;

void WindowFlow::quitApplication()
{
#ifdef Q_OS_WASM
    // The page outlives the program: the windows go, and the page, told by its ended event,
    // says that the game has ended and offers to start it again.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    emscripten::val::global("window").call<void>(
        "dispatchEvent", emscripten::val::global("Event").new_(std::string(webpage::EndedEvent)));
#endif
    // No window is asked anything: the event loop stops and main() returns 0.
    QCoreApplication::exit(0);
}

void WindowFlow::start()
{
    form2().show();
}

template<typename Window, typename... Arguments>
Window &WindowFlow::createdOnce(std::unique_ptr<Window> &window, Arguments &&...arguments)
{
    if (!window) {
        window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
        connectCommands(*window);
        endOnCloseRequest(*window);
    }
    return *window;
}

Form1 &WindowFlow::form1()
{
    // The random source goes to the board on the first call alone.
    return createdOnce(m_form1, std::move(m_boardRandom));
}

Form2 &WindowFlow::form2()
{
    return createdOnce(m_form2);
}

Form3 &WindowFlow::form3()
{
    return createdOnce(m_form3);
}

Form5 &WindowFlow::form5()
{
    return createdOnce(m_form5);
}

void WindowFlow::connectCommands(Form1 &board)
{
    QObject::connect(&board, &Form1::mainMenuRequested, &board,
                     [this] { leaveBoardForMainMenu(); });
    QObject::connect(&board, &Form1::won, &board,
                     [this](std::uint8_t marks) { showResult(marks); });
}

void WindowFlow::connectCommands(Form2 &menu)
{
    QObject::connect(&menu, &Form2::playRequested, &menu, [this, &menu] { startGame(menu); });
    QObject::connect(&menu, &Form2::aboutRequested, &menu, [this] { showAbout(); });
    QObject::connect(&menu, &Form2::exitRequested, &menu, [this] { exit(); });
}

void WindowFlow::connectCommands(Form3 &about)
{
    QObject::connect(&about, &Form3::mainMenuRequested, &about, [this] { leaveAbout(); });
}

void WindowFlow::connectCommands(Form5 &result)
{
    QObject::connect(&result, &Form5::mainMenuRequested, &result,
                     [this] { leaveResultForMainMenu(); });
    QObject::connect(&result, &Form5::newGameRequested, &result,
                     [this, &result] { startGame(result); });
}

void WindowFlow::endOnCloseRequest(BorderlessWindow &window)
{
    // Once the desktop has closed the one window on screen, none would be left to end
    // the program from.
    QObject::connect(&window, &BorderlessWindow::closeRequested, &window, [this] { exit(); });
}

// The board, hidden, is made, given its new game and its native window while the window
// left is still on screen; only then do the two change places. The board's first frame is
// the fresh game, and the screen is not left empty while the first game's board is built.
void WindowFlow::startGame(BorderlessWindow &leaving)
{
    Form1 &board = form1();
    board.Vycistení();
    board.setPoin(0);
    board.winId();
    leaving.hide();
    board.show();
}

// The menu stays until the photograph is at hand, which the page brings only now; a menu
// left meanwhile by Play or Exit stays left.
void WindowFlow::showAbout()
{
    const Pictures::Set set = Pictures::setFor(form2().devicePixelRatioF());
    Pictures::whenAtHand(Pictures::Part::AboutPhoto, set, &form2(), [this] {
        if (!form2().isVisible())
            return;
        form2().hide();
        form3().show();
    });
}

void WindowFlow::exit()
{
    m_endProgram();
}

void WindowFlow::leaveAbout()
{
    form3().hide();
    form2().show();
}

void WindowFlow::leaveResultForMainMenu()
{
    form5().hide();
    form2().show();
}

void WindowFlow::leaveBoardForMainMenu()
{
    form2().show();
}

void WindowFlow::showResult(std::uint8_t marks)
{
    form5().show();
    form5().Poin = marks;
    form5().setMarksCaption(QString::number(form5().Poin));
}
