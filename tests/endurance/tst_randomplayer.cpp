// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: a long, seeded run of random presses and clicks on whichever window
// is on screen, with the game checked after every event.
//
// PELMAR_RANDOM_PLAYER_SEED and PELMAR_RANDOM_PLAYER_EVENTS repeat or lengthen a run.
#include "boarddriver.h"
#include "hyperlink.h"
#include "windowsdriver.h"

#include <QCloseEvent>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <array>

using namespace boardtest;
using namespace frametest;

namespace {

// Picture identities: a control that shows a copy of another's picture shows its name.
QString key(const ImageControl *control)
{
    return control->picture().name();
}

// Which of the four windows is on screen: board, main menu, About, result.
int windowKind(QWidget *window)
{
    if (qobject_cast<Form1 *>(window))
        return 0;
    if (qobject_cast<Form2 *>(window))
        return 1;
    if (qobject_cast<Form3 *>(window))
        return 2;
    return 3;
}

class RandomPlayer
{
public:
    explicit RandomPlayer(quint32 seed)
        : m_random(seed)
    {
    }

    // One event on the window on screen: mostly a press, a click or a drag with any of
    // the three buttons; now and then the desktop's close request, or a row that finds
    // the code, so that the result window comes up too.
    void act()
    {
        QWidget *window = visibleWindows().value(0);
        const int choice = m_random.bounded(1000);
        Form1 *board = qobject_cast<Form1 *>(window);
        if (choice < 2) {
            QCloseEvent close;
            QApplication::sendEvent(window, &close);
        } else if (choice < 12 && board && board->game().hasOpenRow()) {
            Row code;
            for (int column = 1; column <= model::Columns; ++column)
                code[column - 1] = board->game().secret(column);
            playRow(*board, code);
        } else {
            const QPoint at(m_random.bounded(window->width()), m_random.bounded(window->height()));
            static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton,
                                                          Qt::RightButton, Qt::MiddleButton};
            const Qt::MouseButton button = buttons[m_random.bounded(4)];
            QTest::mousePress(window->windowHandle(), button, {}, at);
            // A drag ends elsewhere, where no click may fire.
            const QPoint release = m_random.bounded(8) == 0
                    ? QPoint(m_random.bounded(window->width()), m_random.bounded(window->height()))
                    : at;
            // The window may have gone while the button was down.
            QTest::mouseRelease(window->windowHandle(), button, {}, release);
        }
        if (m_random.bounded(64) == 0)
            QCoreApplication::processEvents(); // paint now and then
    }

private:
    QRandomGenerator m_random;
};

// Checks the whole program after an event; empty when all holds.
class Checker
{
public:
    explicit Checker(Windows &windows)
        : m_windows(windows)
    {
    }

    QString check()
    {
        const QList<QWidget *> visible = visibleWindows();
        if (visible.size() != 1)
            return QStringLiteral("%1 windows on screen").arg(visible.size());
        if (!windowExists<Form1>())
            return {};
        return checkBoard(m_windows.flow.form1());
    }

private:
    using Rows = std::array<model::Piece, model::Holes>;

    static Rows rows(const model::Game &game)
    {
        Rows rows {};
        for (int hole = 0; hole < model::Holes; ++hole)
            rows[hole] = game.board(model::columnOfHole(hole), model::rowOfHole(hole));
        return rows;
    }

    QString checkBoard(Form1 &board)
    {
        const model::Game &game = board.game();
        const int current = game.currentRow();
        if (current < 1 || current > model::NoRowOpen)
            return QStringLiteral("current row %1").arg(current);
        if (game.leftPiece() < 1 || game.leftPiece() > 10 || game.rightPiece() < 1
            || game.rightPiece() > 10)
            return QStringLiteral("button pieces %1 and %2").arg(game.leftPiece()).arg(game.rightPiece());

        // Rows before the current one keep what they held when they were judged.
        const Rows now = rows(game);
        if (current == m_lastRow) {
            for (int hole = 0; hole < (current - 1) * model::Columns; ++hole) {
                if (now[hole] != m_rows[hole])
                    return QStringLiteral("judged hole %1 changed").arg(hole);
            }
        }
        m_lastRow = current;
        m_rows = now;

        const auto source = [&](const QString &name) { return key(control(board, name)); };
        const QString emptyHole = source(QStringLiteral("Image6"));
        std::array<QString, 4> verdictMugs;
        for (int verdict = 0; verdict < 4; ++verdict)
            verdictMugs[verdict] = source(QStringLiteral("Image4(%1)").arg(verdict));

        for (int column = 1; column <= model::Columns; ++column) {
            const model::Piece known = game.known(column);
            if (known != 0 && known != game.secret(column))
                return QStringLiteral("known column %1 holds %2").arg(column).arg(known);
        }

        for (int hole = 0; hole < model::Holes; ++hole) {
            const int row = model::rowOfHole(hole);
            const model::Piece kind = now[hole];
            if (row > current && kind != 0)
                return QStringLiteral("later hole %1 holds %2").arg(hole).arg(kind);
            if (row < current && (kind < 1 || kind > 10))
                return QStringLiteral("judged hole %1 holds %2").arg(hole).arg(kind);

            const QString shown = key(boardtest::hole(board, hole));
            const QString expected = kind == 0
                    ? emptyHole
                    : source(QStringLiteral("Image2(%1)").arg(kind - 1));
            if (shown != expected)
                return QStringLiteral("hole %1 does not show kind %2").arg(hole).arg(kind);

            const QString verdict = key(mug(board, hole));
            const bool judged = row < current;
            const bool showsVerdict = verdict == verdictMugs[1] || verdict == verdictMugs[2]
                    || verdict == verdictMugs[3];
            if (judged != showsVerdict || (!judged && verdict != verdictMugs[0]))
                return QStringLiteral("mug %1 of row %2 (current %3) is wrong")
                        .arg(hole)
                        .arg(row)
                        .arg(current);
        }

        const bool okShown = !control(board, QStringLiteral("Image8"))->isHidden();
        if (okShown && !game.isCurrentRowFull())
            return QStringLiteral("OK shown on a row that is not full");
        return {};
    }

    Windows &m_windows;
    int m_lastRow = 0;
    Rows m_rows {};
};

quint32 environmentNumber(const char *name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

} // namespace

class RandomPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void survivesAnySequenceOfPresses_data();
    void survivesAnySequenceOfPresses();
};

void RandomPlayerTest::survivesAnySequenceOfPresses_data()
{
    QTest::addColumn<quint32>("seed");
    const quint32 seed = environmentNumber("PELMAR_RANDOM_PLAYER_SEED", 0);
    if (seed != 0) {
        QTest::addRow("seed %u", seed) << seed;
        return;
    }
    for (quint32 seed : {20261216u, 7u, 4242u})
        QTest::addRow("seed %u", seed) << seed;
}

void RandomPlayerTest::survivesAnySequenceOfPresses()
{
    QFETCH(quint32, seed);
    const int events = int(environmentNumber("PELMAR_RANDOM_PLAYER_EVENTS", 20000));

    int handOffs = 0;
    const HyperLink::Opener desktop =
            HyperLink::setOpener([&handOffs](const QUrl &) { ++handOffs; });
    auto restoreDesktop = qScopeGuard([&] { HyperLink::setOpener(desktop); });

    // The board draws its codes from a clock that never moves, starting from the run's seed
    // so that a failing run repeats.
    Windows windows(
            std::make_unique<model::ClockSeededRandom>([] { return 3600.0f; }, seed));
    RandomPlayer player(seed);
    Checker checker(windows);
    std::array<int, 4> visits {}; // board, main menu, About, result
    QWidget *onScreen = nullptr;

    for (int event = 0; event < events; ++event) {
        player.act();
        const QString fault = checker.check();
        if (!fault.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3 (repeat with "
                                            "PELMAR_RANDOM_PLAYER_SEED=%1)")
                                     .arg(seed)
                                     .arg(event)
                                     .arg(fault)));
        QWidget *window = visibleWindows().value(0);
        if (window != onScreen)
            ++visits[windowKind(window)];
        onScreen = window;
    }

    qInfo("seed %u, %d events: visits to the board %d, main menu %d, About %d, result %d; "
          "%d program ends, %d hand-offs to the desktop",
          seed, events, visits[0], visits[1], visits[2], visits[3], windows.ends, handOffs);
    for (int visited : visits)
        QVERIFY2(visited > 10, "a window was hardly ever reached");
}

QTEST_MAIN(RandomPlayerTest)
#include "tst_randomplayer.moc"
