// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: which window each command leads to, and what crosses over.
#include "boarddriver.h"
#include "hyperlink.h"
#include "imagecontrol.h"
#include "windowsdriver.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <functional>

using boardtest::FixedCode;
using boardtest::Row;
using namespace frametest;

namespace {

// Clicks through the game's windows with simulated mouse input and checks which window is on
// screen afterwards and which state crossed over. A test builds a set of windows around a fixed
// code, brings it to a starting point with reach(), clicks a point and reads visibleWindows(). The
// gesture test instead boils two separate sets down to an Outcome each and compares those. URLs
// meant for the desktop land in m_handedOver, which outlives the single test, so whoever compares
// it must clear it after reach() and before the clicks under test.
const Row Code = {1, 2, 3, 4};
// The value 5 does not occur in Code, so this row agrees with it in no column and can be played
// repeatedly without winning.
const Row Miss = {5, 5, 5, 5};

// The places reach() can bring a new set of windows to. Each leaves exactly one window visible,
// which is the one a data row's click point refers to.
enum class Start {
    MainMenu,
    LanguageFrame,
    Board,
    BoardScrolled,
    BoardWithWinningRow,
    BoardWithMissingRow,
    About,
    Result
};

// What the board holds when a game is started.
enum class BoardBehind { None, GameLeft, GameWon };

// What a player does with the button on one control.
enum class Gesture { Click, DoubleClick, PressOnly, RightClick, MiddleClick, DragOff };

// The marks caption's second line, where the marks stand in the sentence.
QString marksShown(Form5 &result)
{
    // Takes everything after the first line break. A caption without one gives an empty string,
    // which no expected marks text equals.
    return result.findChild<QLabel *>(QStringLiteral("Label2"))
        ->text()
        .section(QLatin1Char('\n'), 1);
}

bool languageFrameOpen(Form2 &menu)
{
    // isHidden() reports the frame's own state, where isVisible() would also turn false while the
    // menu itself is hidden. That lets outcome() read the frame while another window is showing.
    return !menu.findChild<QWidget *>(QStringLiteral("Frame1"))->isHidden();
}

// Plays rows that miss until the given row, which finds the code.
void winInRow(Form1 &board, int row)
{
    // Rows count from 1: for row 3 this plays two misses before the code, for row 1 none. The game
    // must not be past the given row, or the code is played in a later one.
    while (board.game().currentRow() < row)
        boardtest::playRow(board, Miss);
    boardtest::playRow(board, Code);
}

// What a player can tell after a command: the window on screen, the language frame, the
// board's row and scroll offset, and what went to the desktop or ended the program.
struct Outcome
{
    // Class name of the visible window; stays empty when none or several are visible.
    QString window;
    bool languageFrame = false;
    // Stays 0 until a board exists. A new game stands at row 1, so the two cases differ.
    int boardRow = 0;
    int boardOffset = 0;
    QStringList handedOver;
    // How often the set was told to end the program, so two presses on "Exit" differ from one.
    int ends = 0;

    // Compares every field, so a field added here takes part in the gesture test by itself;
    // toString() has to be extended by hand.
    bool operator==(const Outcome &) const = default;
};

// QCOMPARE finds this overload through the namespace it shares with Outcome and prints both sides
// with it on a mismatch. The returned array is allocated for the caller, which deletes it.
char *toString(const Outcome &outcome)
{
    // The URLs are filled in last: they may hold percent-encoded characters such as %20, which a
    // later arg() call in the chain would take for a place marker.
    return QTest::toString(
        QStringLiteral("%1, frame %2, row %3, offset %4, ends %5, handed over [%6]")
            .arg(outcome.window)
            .arg(outcome.languageFrame)
            .arg(outcome.boardRow)
            .arg(outcome.boardOffset)
            .arg(outcome.ends)
            .arg(outcome.handedOver.join(QLatin1String(", "))));
}

// The board's game as it stands: its row, scroll offset, points base, "OK" and the number of
// holes that hold a piece.
QString gameHeld(const Form1 &board)
{
    int pieces = 0;
    for (int hole = 0; hole < model::Holes; ++hole)
        pieces += board.game().board(model::columnOfHole(hole), model::rowOfHole(hole)) != 0;
    return QStringLiteral("row %1, offset %2, points %3, OK %4, pieces %5")
        .arg(board.game().currentRow())
        .arg(boardtest::scrollOffset(board))
        .arg(board.game().Poin)
        .arg(boardtest::control(board, QStringLiteral("Image8"))->isHidden() ? "hidden" : "shown")
        .arg(pieces);
}

// While it lives, writes down each window the game shows or hides, in order, with what the
// board holds at that moment.
class WindowChanges : public QObject
{
public:
    explicit WindowChanges(std::function<QString()> boardHolds)
        : m_boardHolds(std::move(boardHolds))
    {
        qApp->installEventFilter(this);
    }

    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool change = event->type() == QEvent::Show || event->type() == QEvent::Hide;
        if (change && !event->spontaneous() && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow())
            seen << QStringLiteral("%1 %2, the board holding %3")
                        .arg(QString::fromLatin1(watched->metaObject()->className()),
                             event->type() == QEvent::Show ? "shown" : "hidden", m_boardHolds());
        return false;
    }

private:
    std::function<QString()> m_boardHolds;
};

} // namespace

class WindowFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startUpShowsOnlyTheCentredMainMenu();
    void commandLeadsToOneWindow_data();
    void commandLeadsToOneWindow();
    void windowTakesItsPlaceAndSize_data();
    void windowTakesItsPlaceAndSize();
    void winShowsItsMarks_data();
    void winShowsItsMarks();
    void laterWinReplacesTheMarks();
    void gameStartsOnAReadyBoard_data();
    void gameStartsOnAReadyBoard();
    void languageFrameStaysOpenAcrossAbout();
    void wholeGameThroughTheWindows();
    void screenAtRatioOneNeverDecodesA2xFile();
    void closeRequestEndsTheProgram_data();
    void closeRequestEndsTheProgram();
    void exitEndsTheEventLoopWithStatusZero();
    void gestureCountsAsItsClicks_data();
    void gestureCountsAsItsClicks();

private:
    void reach(Windows &windows, Start start);
    Outcome outcome(Windows &windows) const;

    // The opener in place before the tests, kept so that cleanupTestCase() can put it back.
    HyperLink::Opener m_desktopOpener;
    // Grows across tests and data rows; only the gesture test empties it.
    QStringList m_handedOver;
};

// The installed opener captures this object, so it must be replaced again before the object goes
// away. setOpener() returns the opener it displaces.
void WindowFlowTest::initTestCase()
{
    // Help links must not reach a desktop.
    m_desktopOpener
        = HyperLink::setOpener([this](const QUrl &url) { m_handedOver << url.toString(); });
}

void WindowFlowTest::cleanupTestCase()
{
    HyperLink::setOpener(m_desktopOpener);
}

// Expects a newly built set that still shows the main menu. The board's variants and the result
// first call this method again for Start::Board and go on from there.
void WindowFlowTest::reach(Windows &windows, Start start)
{
    switch (start) {
    case Start::MainMenu:
        break;
    case Start::LanguageFrame:
        click(windows.flow.form2(), MainMenu::Help);
        break;
    case Start::Board:
        click(windows.flow.form2(), MainMenu::Play);
        break;
    case Start::BoardScrolled:
        reach(windows, Start::Board);
        // Three steps are one more than the two clicks a double-click counts as, so both clicks on
        // the up arrow have something left to scroll.
        for (int step = 0; step < 3; ++step)
            click(windows.flow.form1(), boardtest::Board::ArrowDown);
        break;
    case Start::BoardWithWinningRow:
        reach(windows, Start::Board);
        // Fills the row but leaves "OK" unpressed, since that press is what the tests starting
        // here examine.
        boardtest::fillCurrentRow(windows.flow.form1(), Code);
        break;
    case Start::BoardWithMissingRow:
        reach(windows, Start::Board);
        boardtest::fillCurrentRow(windows.flow.form1(), Miss);
        break;
    case Start::About:
        click(windows.flow.form2(), MainMenu::CreditLine);
        break;
    case Start::Result:
        reach(windows, Start::Board);
        // A win in the first row, which gives 10 marks; laterWinReplacesTheMarks() relies on its
        // next win giving a different number.
        winInRow(windows.flow.form1(), 1);
        break;
    }
    // The tests take the first visible window without looking at the count, so each starting point
    // is checked here for showing exactly one.
    QCOMPARE(visibleWindows().size(), 1);
}

void WindowFlowTest::startUpShowsOnlyTheCentredMainMenu()
{
    Windows windows(std::make_unique<FixedCode>(Code));
    Form2 &menu = windows.flow.form2();

    QCOMPARE(visibleWindows(), QList<QWidget *> {&menu});
    // A Wayland client cannot place its own windows: there the compositor does.
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        QCOMPARE(menu.frameGeometry().center(), menu.screen()->availableGeometry().center());
    // The board does not exist yet at start-up, not even hidden. outcome() allows for this too.
    QVERIFY(!windowExists<Form1>());
    QVERIFY(!languageFrameOpen(menu));
}

void WindowFlowTest::commandLeadsToOneWindow_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<QPoint>("at");
    // The class name expected on screen: Form1 is the board, Form2 the main menu, Form3 About and
    // Form5 the result.
    QTest::addColumn<QString>("windowAfter");

    QTest::newRow("menu: Play") << Start::MainMenu << MainMenu::Play << "Form1";
    QTest::newRow("menu: credit line") << Start::MainMenu << MainMenu::CreditLine << "Form3";
    // "Help" opens the language frame inside the menu, so the window stays the same.
    QTest::newRow("menu: Help") << Start::MainMenu << MainMenu::Help << "Form2";
    QTest::newRow("About: OK") << Start::About << About::Ok << "Form2";
    QTest::newRow("About: contact address") << Start::About << About::ContactAddress << "Form3";
    QTest::newRow("result: Main menu") << Start::Result << Result::MainMenu << "Form2";
    QTest::newRow("result: New game") << Start::Result << Result::NewGame << "Form1";
    QTest::newRow("board: Main menu") << Start::Board << boardtest::Board::MainMenu << "Form2";
    QTest::newRow("board: New game") << Start::Board << boardtest::Board::NewGame << "Form1";
    QTest::newRow("board: Help Czech") << Start::Board << boardtest::Board::HelpCzech << "Form1";
    QTest::newRow("board: OK on a winning row")
        << Start::BoardWithWinningRow << boardtest::Board::Ok << "Form5";
    // The same button as in the row before; only the pieces filled in decide whether the result
    // window appears.
    QTest::newRow("board: OK on a missing row")
        << Start::BoardWithMissingRow << boardtest::Board::Ok << "Form1";
}

void WindowFlowTest::commandLeadsToOneWindow()
{
    QFETCH(Start, start);
    QFETCH(QPoint, at);
    QFETCH(QString, windowAfter);

    Windows windows(std::make_unique<FixedCode>(Code));
    reach(windows, start);
    click(*visibleWindows().constFirst(), at);

    // Read again after the click, because the window clicked may have given way to another.
    const QList<QWidget *> visible = visibleWindows();
    QCOMPARE(visible.size(), 1);
    QCOMPARE(QString::fromLatin1(visible.constFirst()->metaObject()->className()), windowAfter);
    // Changing windows hides one and shows another, and that must not count as ending the program.
    QCOMPARE(windows.ends, 0);
}

void WindowFlowTest::windowTakesItsPlaceAndSize_data()
{
    QTest::addColumn<Start>("start");
    // Serves twice: as the expected centring and as the expected WA_Moved attribute.
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QSize>("size");

    QTest::newRow("main menu") << Start::MainMenu << true << MainMenu::Size;
    QTest::newRow("board") << Start::Board << true << boardtest::Board::Size;
    QTest::newRow("About") << Start::About << false << About::Size;
    QTest::newRow("result") << Start::Result << false << Result::Size;
}

// The main menu and the board are centred on the screen; About and the result window are left
// where the desktop puts a new window, which the game never moves them from. Each has the
// size that the page's tests and the tools know it by.
void WindowFlowTest::windowTakesItsPlaceAndSize()
{
    QFETCH(Start, start);
    QFETCH(bool, centred);
    QFETCH(QSize, size);

    Windows windows(std::make_unique<FixedCode>(Code));
    reach(windows, start);
    QWidget &window = *visibleWindows().constFirst();

    QCOMPARE(window.size(), size);
    // Qt sets WA_Moved when a program positions a window itself. This holds on any platform, so it
    // is checked before the early return for Wayland.
    QCOMPARE(window.testAttribute(Qt::WA_Moved), centred);
    // A Wayland client cannot place its own windows: there the compositor does.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        return;
    // The centre of the area left free by panels, compared with the centre of the window including
    // its title bar and borders.
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    if (centred)
        QCOMPARE(window.frameGeometry().center(), screenCentre);
    else
        QVERIFY2(
            window.frameGeometry().center() != screenCentre,
            qPrintable(
                QStringLiteral("centred at (%1, %2)").arg(screenCentre.x()).arg(screenCentre.y())));
}

void WindowFlowTest::winShowsItsMarks_data()
{
    QTest::addColumn<int>("row");
    // The marks are 11 minus the winning row: 11 - 1 = 10, 11 - 3 = 8 and 11 - 10 = 1. They are
    // kept as text to match the caption, and converted for the number in Form5.
    QTest::addColumn<QString>("marks");

    QTest::newRow("row 1") << 1 << "10";
    QTest::newRow("row 3") << 3 << "8";
    QTest::newRow("row 10") << 10 << "1";
}

void WindowFlowTest::winShowsItsMarks()
{
    QFETCH(int, row);
    QFETCH(QString, marks);

    Windows windows(std::make_unique<FixedCode>(Code));
    reach(windows, Start::Board);
    Form1 &board = windows.flow.form1();
    winInRow(board, row);

    Form5 &result = windows.flow.form5();
    QCOMPARE(visibleWindows(), QList<QWidget *> {&result});
    // QCOMPARE needs both sides to be of one type, hence the conversion to int.
    QCOMPARE(int(result.Poin), marks.toInt());
    QCOMPARE(marksShown(result), marks);
    // The click's own steps went on on the hidden board.
    QCOMPARE(board.game().currentRow(), row + 1);
}

// Wins twice in one set of windows, in row 1 for 10 marks and then in row 2 for 9. The reference
// taken after the first win must still be the window shown after the second, in its old place and
// with the new marks.
void WindowFlowTest::laterWinReplacesTheMarks()
{
    Windows windows(std::make_unique<FixedCode>(Code));
    reach(windows, Start::Result);
    Form5 &result = windows.flow.form5();
    // Read while the window is showing, before the menu replaces it.
    const QPoint firstPlace = result.pos();

    click(result, Result::MainMenu);
    click(windows.flow.form2(), MainMenu::Play);
    winInRow(windows.flow.form1(), 2);

    QCOMPARE(visibleWindows(), QList<QWidget *> {&result});
    QCOMPARE(int(result.Poin), 9);
    QCOMPARE(marksShown(result), QStringLiteral("9"));
    QCOMPARE(result.pos(), firstPlace);
}

void WindowFlowTest::gameStartsOnAReadyBoard_data()
{
    QTest::addColumn<BoardBehind>("behind");
    QTest::addColumn<QPoint>("at");

    QTest::newRow("menu: first Play") << BoardBehind::None << MainMenu::Play;
    QTest::newRow("menu: Play after a game left") << BoardBehind::GameLeft << MainMenu::Play;
    QTest::newRow("result: New game") << BoardBehind::GameWon << Result::NewGame;
}

// Both ways onto the board take the one sequence: the board, made if need be, holds the new
// game with points base 0 before the window left is hidden, and the board is shown next. So
// the screen never shows the game left behind, nor both windows, nor none while the board
// is built.
void WindowFlowTest::gameStartsOnAReadyBoard()
{
    QFETCH(BoardBehind, behind);
    QFETCH(QPoint, at);

    Windows windows(std::make_unique<FixedCode>(Code));
    if (behind != BoardBehind::None) {
        reach(windows, Start::Board);
        Form1 &board = windows.flow.form1();
        board.setPoin(7);
        boardtest::playRow(board, Miss);
        if (behind == BoardBehind::GameWon) {
            winInRow(board, 6);
        } else {
            boardtest::fillCurrentRow(board, Miss);
            for (int step = 0; step < 3; ++step)
                click(board, boardtest::Board::ArrowDown);
            click(board, boardtest::Board::MainMenu);
        }
    }
    QWidget &left = *visibleWindows().constFirst();

    // The native window counts too: made while the window left is still on screen, it does
    // not leave the screen empty for the time it takes.
    const auto boardHolds = [&windows] {
        if (!windowExists<Form1>())
            return QStringLiteral("no board");
        Form1 &board = windows.flow.form1();
        return gameHeld(board) + (board.windowHandle() ? ", window made" : ", no window made");
    };
    const QString newGame
        = QStringLiteral("row 1, offset 0, points 0, OK hidden, pieces 0, window made");
    QVERIFY(boardHolds() != newGame);
    WindowChanges changes(boardHolds);

    click(left, at);

    const QString leftName = QString::fromLatin1(left.metaObject()->className());
    const QStringList leftThenBoard
        = {leftName + QStringLiteral(" hidden, the board holding ") + newGame,
           QStringLiteral("Form1 shown, the board holding ") + newGame};
    QCOMPARE(changes.seen, leftThenBoard);
    Form1 &board = windows.flow.form1();
    QCOMPARE(visibleWindows(), QList<QWidget *> {&board});
    for (int hole = 0; hole < 2 * model::Columns; ++hole)
        QCOMPARE(boardtest::holeMismatch(board, hole, QStringLiteral("EmptyHole")), QString());
}

void WindowFlowTest::languageFrameStaysOpenAcrossAbout()
{
    Windows windows(std::make_unique<FixedCode>(Code));
    Form2 &menu = windows.flow.form2();
    click(menu, MainMenu::Help);

    click(menu, MainMenu::CreditLine);
    QCOMPARE(visibleWindows(), QList<QWidget *> {&windows.flow.form3()});
    click(windows.flow.form3(), About::Ok);

    QCOMPARE(visibleWindows(), QList<QWidget *> {&menu});
    QVERIFY(languageFrameOpen(menu));
}

// One set of windows goes from the menu through a game, its result and a new game to "Exit", so
// state left over from an earlier step would show in a later one.
void WindowFlowTest::wholeGameThroughTheWindows()
{
    Windows windows(std::make_unique<FixedCode>(Code));
    click(windows.flow.form2(), MainMenu::Play);
    Form1 &board = windows.flow.form1();
    QCOMPARE(visibleWindows(), QList<QWidget *> {&board});
    const QPoint boardPlace = board.pos();

    // Both misses hold the code's own values in another order. Against 1 2 3 4, the first has none
    // in place and the second has 1 and 2 in place. The third row wins, for 11 - 3 = 8 marks.
    boardtest::playRow(board, {4, 3, 2, 1});
    boardtest::playRow(board, {1, 2, 4, 3});
    boardtest::playRow(board, Code);
    Form5 &result = windows.flow.form5();
    QCOMPARE(visibleWindows(), QList<QWidget *> {&result});
    QCOMPARE(marksShown(result), QStringLiteral("8"));

    click(result, Result::NewGame);
    QCOMPARE(visibleWindows(), QList<QWidget *> {&board});
    QCOMPARE(board.pos(), boardPlace);
    QCOMPARE(board.game().currentRow(), 1);
    QCOMPARE(int(board.game().Poin), 0);
    // Covers as many holes as three rows have, the number just played. holeMismatch() returns an
    // empty string for a hole that shows the picture named.
    for (int hole = 0; hole < 3 * model::Columns; ++hole)
        QCOMPARE(boardtest::holeMismatch(board, hole, QStringLiteral("EmptyHole")), QString());

    click(board, boardtest::Board::MainMenu);
    QCOMPARE(visibleWindows(), QList<QWidget *> {&windows.flow.form2()});
    click(windows.flow.form2(), MainMenu::Exit);
    QCOMPARE(windows.ends, 1);
}

// On one screen of one device pixel per logical pixel, every window shown and a game won,
// with every picture of the board copied at least once: no 2x file was ever decoded.
void WindowFlowTest::screenAtRatioOneNeverDecodesA2xFile()
{
    // These two checks are the test's precondition: a second screen or a higher pixel ratio could
    // call for 2x pictures, and the result would mean nothing.
    QCOMPARE(QGuiApplication::screens().size(), 1);
    QCOMPARE(qGuiApp->devicePixelRatio(), 1.0);
    Windows windows(std::make_unique<FixedCode>(Code));
    click(windows.flow.form2(), MainMenu::CreditLine);
    click(windows.flow.form3(), About::Ok);
    click(windows.flow.form2(), MainMenu::Play);
    Form1 &board = windows.flow.form1();
    // Mixes the ways a piece can compare with the code 1 2 3 4: 1 is in place, 5 does not occur,
    // and 4 and 3 occur but stand in each other's columns.
    boardtest::playRow(board, {1, 5, 4, 3});
    boardtest::playRow(board, Code);
    QCOMPARE(visibleWindows(), QList<QWidget *> {&windows.flow.form5()});

    for (QWidget *window : QList<QWidget *> {&windows.flow.form1(), &windows.flow.form2(),
                                             &windows.flow.form3(), &windows.flow.form5()}) {
        const QList<ImageControl *> controls = window->findChildren<ImageControl *>();
        // Without this, a window in which no controls were found would pass the loop below
        // unchecked.
        QVERIFY(!controls.isEmpty());
        // Pictures are decoded when first painted, and none from the 2x set.
        for (const ImageControl *control : controls)
            QVERIFY2(!control->picture().hasDecoded(Pictures::Set::Dense),
                     qPrintable(control->picture().name()));
    }
}

void WindowFlowTest::closeRequestEndsTheProgram_data()
{
    QTest::addColumn<Start>("start");

    QTest::newRow("main menu") << Start::MainMenu;
    QTest::newRow("board") << Start::Board;
    QTest::newRow("About") << Start::About;
    QTest::newRow("result") << Start::Result;
}

void WindowFlowTest::closeRequestEndsTheProgram()
{
    QFETCH(Start, start);

    Windows windows(std::make_unique<FixedCode>(Code));
    reach(windows, start);
    QWidget *shown = visibleWindows().constFirst();

    // As the desktop's window manager sends it.
    QCloseEvent close;
    // Sent to the native window's QWindow rather than by calling close() on the widget, so the
    // request takes the path a real one takes. sendEvent() returns after delivery, which lets the
    // event live on the stack.
    QCoreApplication::sendEvent(shown->windowHandle(), &close);

    QCOMPARE(windows.ends, 1);
}

// Runs a real event loop around a plain WindowFlow, where the other tests only count ends in a
// Windows set.
void WindowFlowTest::exitEndsTheEventLoopWithStatusZero()
{
    WindowFlow flow(std::make_unique<FixedCode>(Code));
    flow.start();
    QVERIFY(QTest::qWaitForWindowExposed(&flow.form2()));
    click(flow.form2(), MainMenu::Play);

    // Runs once exec() below is turning. Quitting before the loop starts would have no effect on
    // it, so "Exit" must be clicked from inside.
    QTimer::singleShot(0, &flow.form1(), [&] {
        click(flow.form1(), boardtest::Board::MainMenu);
        click(flow.form2(), MainMenu::Exit);
    });
    // A loop that "Exit" failed to stop ends with status 1.
    QTimer stuck;
    // Local to the test, so a timer that has not fired by the time the loop ends is gone before
    // the next test.
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(1000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

Outcome WindowFlowTest::outcome(Windows &windows) const
{
    Outcome seen;
    const QList<QWidget *> visible = visibleWindows();
    if (visible.size() == 1)
        seen.window = QString::fromLatin1(visible.constFirst()->metaObject()->className());
    seen.languageFrame = languageFrameOpen(windows.flow.form2());
    // Without a board, row and offset keep their 0 and form1() is not called.
    if (windowExists<Form1>()) {
        seen.boardRow = windows.flow.form1().game().currentRow();
        seen.boardOffset = boardtest::scrollOffset(windows.flow.form1());
    }
    // The list is shared by all sets of windows, so it describes this set only if it was cleared
    // after reach().
    seen.handedOver = m_handedOver;
    seen.ends = windows.ends;
    return seen;
}

void WindowFlowTest::gestureCountsAsItsClicks_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Gesture>("gesture");
    // How many clicks the gesture counts as: a double-click counts twice where the control
    // it began on is still there for its second press.
    QTest::addColumn<int>("clicks");

    // A click target: the starting point that shows it, its position in that window, and how many
    // clicks a double-click on it amounts to.
    struct Control
    {
        const char *name;
        Start start;
        QPoint at;
        int doubleClickCounts;
    };
    // The last number is 1 where the first click removes or covers the control, as "Play" does by
    // replacing the menu, and 2 where it remains, as "Exit" does in a Windows set.
    const Control controls[] = {
        {"menu: Play", Start::MainMenu, MainMenu::Play, 1},
        {"menu: Exit", Start::MainMenu, MainMenu::Exit, 2},
        {"menu: credit line", Start::MainMenu, MainMenu::CreditLine, 1},
        // The open frame's Cancel strip covers the lower part of "Help", the frame itself
        // its upper edge.
        {"menu: Help", Start::MainMenu, MainMenu::Help, 1},
        {"menu: Help, upper edge", Start::MainMenu, QPoint(204, 219), 1},
        {"frame: Česky", Start::LanguageFrame, MainMenu::Czech, 1},
        {"frame: English", Start::LanguageFrame, MainMenu::English, 1},
        {"frame: Cancel", Start::LanguageFrame, MainMenu::Cancel, 1},
        {"About: OK", Start::About, About::Ok, 1},
        {"About: contact address", Start::About, About::ContactAddress, 2},
        {"result: Main menu", Start::Result, Result::MainMenu, 1},
        {"result: New game", Start::Result, Result::NewGame, 1},
        {"board: Main menu", Start::Board, boardtest::Board::MainMenu, 1},
        {"board: New game", Start::BoardScrolled, boardtest::Board::NewGame, 2},
        {"board: Move correct pieces", Start::Board, boardtest::Board::MoveCorrectPieces, 2},
        {"board: arrow up", Start::BoardScrolled, boardtest::Board::ArrowUp, 2},
        {"board: arrow down", Start::Board, boardtest::Board::ArrowDown, 2},
        {"board: Help Czech", Start::Board, boardtest::Board::HelpCzech, 2},
        {"board: Help English", Start::Board, boardtest::Board::HelpEnglish, 2},
        {"board: OK on a missing row", Start::BoardWithMissingRow, boardtest::Board::Ok, 1},
        {"board: OK on a winning row", Start::BoardWithWinningRow, boardtest::Board::Ok, 1},
    };
    const struct
    {
        const char *name;
        Gesture gesture;
    } gestures[] = {
        {"click", Gesture::Click},
        {"double-click", Gesture::DoubleClick},
        {"press only", Gesture::PressOnly},
        {"right click", Gesture::RightClick},
        {"middle click", Gesture::MiddleClick},
        {"press dragged off", Gesture::DragOff},
    };
    for (const Control &control : controls) {
        for (const auto &gesture : gestures) {
            // A double-click gives 1 on "Play" and 2 on "Exit". Press only, the other two buttons
            // and a press dragged off give 0: they must change nothing.
            const int clicks = gesture.gesture == Gesture::Click ? 1
                : gesture.gesture == Gesture::DoubleClick        ? control.doubleClickCounts
                                                                 : 0;
            // The 21 controls with 6 gestures each make 126 rows, named like "menu: Play,
            // double-click".
            QTest::addRow("%s, %s", control.name, gesture.name)
                << control.start << control.at << gesture.gesture << clicks;
        }
    }
}

// Each gesture leaves exactly what its count of plain clicks leaves, on a second set of
// windows brought to the same place.
void WindowFlowTest::gestureCountsAsItsClicks()
{
    QFETCH(Start, start);
    QFETCH(QPoint, at);
    QFETCH(Gesture, gesture);
    QFETCH(int, clicks);

    Outcome expected;
    {
        // The block destroys this set before the second is built. Were both alive, two windows
        // would be visible and outcome() would leave the window name empty.
        Windows windows(std::make_unique<FixedCode>(Code));
        reach(windows, start);
        QWidget &window = *visibleWindows().constFirst();
        // Drops whatever reaching the starting point, or an earlier row, handed over.
        m_handedOver.clear();
        // With 0 clicks, the expected outcome is simply the starting point as reach() left it.
        for (int n = 0; n < clicks; ++n)
            click(window, at);
        expected = outcome(windows);
    }

    Windows windows(std::make_unique<FixedCode>(Code));
    reach(windows, start);
    // Events sent to the QWindow are passed by Qt to the control under the position, as real input
    // is; sent to a widget, they would go straight to it.
    QWindow *window = visibleWindows().constFirst()->windowHandle();
    m_handedOver.clear();
    // A corner point with no control beneath it.
    const QPoint off(1, 1);
    switch (gesture) {
    case Gesture::Click:
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        break;
    case Gesture::DoubleClick:
        // Takes a screen position rather than a window, since the first click may already have put
        // another window there.
        doubleClickAt(window->mapToGlobal(at));
        break;
    case Gesture::PressOnly:
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        break;
    case Gesture::RightClick:
        QTest::mouseClick(window, Qt::RightButton, {}, at);
        break;
    case Gesture::MiddleClick:
        QTest::mouseClick(window, Qt::MiddleButton, {}, at);
        break;
    // The press lands on the control and the release outside it, so it must not count as a click.
    case Gesture::DragOff:
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QTest::mouseMove(window, off);
        QTest::mouseRelease(window, Qt::LeftButton, {}, off);
        break;
    }
    // Recorded before the release below, so that for PressOnly the outcome is that of a button
    // still held down.
    const Outcome seen = outcome(windows);
    // Lets the button go, so that the next row does not begin with it pressed.
    if (gesture == Gesture::PressOnly) // let go where no control lies
        QTest::mouseRelease(window, Qt::LeftButton, {}, off);

    QCOMPARE(seen, expected);
}

// Creates the QApplication that widgets need before it runs the tests.
QTEST_MAIN(WindowFlowTest)
#include "tst_windowflow.moc"
