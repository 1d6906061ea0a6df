// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the four windows and the moves between them.
#include "windowflow.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form5.h"

#include <QApplication>
#include <QWidget>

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

void WindowFlow::endOnCloseRequest(BorderlessWindow &window)
{
    // Once the desktop has closed the one window on screen, none would be left to end
    // the program from.
    QObject::connect(&window, &BorderlessWindow::closeRequested, &window, [this] { exit(); });
}

Form1 &WindowFlow::form1()
{
    if (!m_form1) {
        m_form1 = std::make_unique<Form1>(std::move(m_boardRandom));
        QObject::connect(m_form1.get(), &Form1::mainMenuRequested, m_form1.get(),
                         [this] { leaveBoardForMainMenu(); });
        QObject::connect(m_form1.get(), &Form1::won, m_form1.get(),
                         [this](std::uint8_t marks) { showResult(marks); });
        endOnCloseRequest(*m_form1);
    }
    return *m_form1;
}

Form2 &WindowFlow::form2()
{
    if (!m_form2) {
        m_form2 = std::make_unique<Form2>();
        QObject::connect(m_form2.get(), &Form2::playRequested, m_form2.get(), [this] { play(); });
        QObject::connect(m_form2.get(), &Form2::aboutRequested, m_form2.get(),
                         [this] { showAbout(); });
        QObject::connect(m_form2.get(), &Form2::exitRequested, m_form2.get(), [this] { exit(); });
        endOnCloseRequest(*m_form2);
    }
    return *m_form2;
}

Form3 &WindowFlow::form3()
{
    if (!m_form3) {
        m_form3 = std::make_unique<Form3>();
        QObject::connect(m_form3.get(), &Form3::mainMenuRequested, m_form3.get(),
                         [this] { leaveAbout(); });
        endOnCloseRequest(*m_form3);
    }
    return *m_form3;
}

Form5 &WindowFlow::form5()
{
    if (!m_form5) {
        m_form5 = std::make_unique<Form5>();
        QObject::connect(m_form5.get(), &Form5::mainMenuRequested, m_form5.get(),
                         [this] { leaveResultForMainMenu(); });
        QObject::connect(m_form5.get(), &Form5::newGameRequested, m_form5.get(),
                         [this] { startNewGameFromResult(); });
        endOnCloseRequest(*m_form5);
    }
    return *m_form5;
}

void WindowFlow::play()
{
    form2().hide();
    form1().Vycistení();
    form1().show();
    form1().setPoin(0);
}

void WindowFlow::showAbout()
{
    form2().hide();
    form3().show();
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

void WindowFlow::startNewGameFromResult()
{
    form5().hide();
    form1().Vycistení();
    form1().setPoin(0);
    form1().show();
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
