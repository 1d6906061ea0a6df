// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: the game in unfriendly surroundings, with no help documents beside it
// and with no display at all.
#include "boarddriver.h"
#include "helpdocuments.h"
#include "windowsdriver.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace frametest;

namespace {

// Asked on its command line, this program plays every help command on the real desktop
// opener, from wherever it was copied to, and exits 0 when the game went on each time.
const char *const HelpCommandsOption = "--help-commands-on-the-desktop";

// Runs in the copied process. A failed check ends it through qFatal, so the parent sees 0 only
// after the whole sequence has run.
int playHelpCommands(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (QFileInfo::exists(helpDocumentPath(HelpLanguage::Czech)))
        qFatal("the help documents were expected missing");

    // The code differs from the row 5, 6, 7, 8 filled in below, so that row cannot be the winning
    // one.
    Windows windows(std::make_unique<boardtest::FixedCode>(boardtest::Row {1, 2, 3, 4}));
    const auto onlyOnScreen = [](QWidget &window) {
        const QList<QWidget *> visible = visibleWindows();
        if (visible.size() != 1 || visible.first() != &window)
            qFatal("the game did not go on in its window");
    };

    Form2 &menu = windows.flow.form2();
    // Help is clicked again for each language, since choosing one closes the frame.
    for (QPoint language : {MainMenu::Czech, MainMenu::English}) {
        click(menu, MainMenu::Help);
        click(menu, language);
        onlyOnScreen(menu);
    }
    click(menu, MainMenu::Play);
    Form1 &board = windows.flow.form1();
    // The row is filled before the links are clicked, so that the last check can tell whether they
    // disturbed it.
    boardtest::fillCurrentRow(board, {5, 6, 7, 8});
    for (QPoint link : {boardtest::Board::HelpCzech, boardtest::Board::HelpEnglish}) {
        boardtest::click(board, link);
        onlyOnScreen(board);
    }
    if (!board.game().isCurrentRowFull() || windows.ends != 0)
        qFatal("the help commands changed the game");
    return 0;
}

} // namespace

// Each test starts a child process, because the place a program runs from and the display it
// connects to are settled when it starts.
class SurroundingsTest : public QObject
{
    Q_OBJECT

private slots:
    void helpCommandsWithoutHelpFolderStaySilent();
    void noDisplayIsSaidInOneLine_data();
    void noDisplayIsSaidInOneLine();
};

void SurroundingsTest::helpCommandsWithoutHelpFolderStaySilent()
{
    // The new folder is empty, so the copy has no help documents beside it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("tst_surroundings"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));

    QProcess game;
    game.start(copy, {QString::fromLatin1(HelpCommandsOption)});
    // This is false both when the copy cannot start and when it still runs after 60 seconds, as it
    // would behind a waiting message box.
    QVERIFY(game.waitForFinished(60000));
    // An exit code means something only after a normal exit, so the status comes first; a qFatal
    // in the child normally shows up here as a crash.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QVERIFY2(game.exitCode() == 0, game.readAllStandardError().constData());
}

void SurroundingsTest::noDisplayIsSaidInOneLine_data()
{
    QTest::addColumn<QString>("display"); // empty: none named at all
    QTest::newRow("no display named") << QString();
    QTest::newRow("display that does not answer") << QStringLiteral(":4095");
}

void SurroundingsTest::noDisplayIsSaidInOneLine()
{
#ifdef Q_OS_WIN
    QSKIP("A Windows session always has its desktop to show the windows on");
#endif
    QFETCH(QString, display);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With a Wayland session out of reach and xcb forced, DISPLAY alone decides whether the child
    // finds a display.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (display.isEmpty())
        environment.remove(QStringLiteral("DISPLAY"));
    else
        environment.insert(QStringLiteral("DISPLAY"), display);

    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(CODE_PELMAR_EXECUTABLE), {});
    QVERIFY(game.waitForFinished(60000));

    // Qt itself aborts when its platform plugin cannot start, which would be a crash here; the
    // game has to end by itself with 1.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 1);
    // Trimming drops the final newline, which would otherwise count as a second, empty line.
    // Silence still gives one empty line, which the search for "display" then rejects.
    const QList<QByteArray> lines = game.readAllStandardError().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains("display"), lines.first().constData());
}

int main(int argc, char *argv[])
{
    // The option is looked at before an application object exists, since playHelpCommands makes
    // its own QApplication and a process may have one at a time.
    if (argc > 1 && qstrcmp(argv[1], HelpCommandsOption) == 0)
        return playHelpCommands(argc, argv);
    // The tests themselves show no window, so a core application is enough and needs no display.
    QCoreApplication app(argc, argv);
    SurroundingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_surroundings.moc"
