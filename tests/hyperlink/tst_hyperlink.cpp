// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: what the desktop is asked to open, and where the help documents are found.
#include "desktoprecorder.h"
#include "helpdocuments.h"
#include "hyperlink.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// A help document's path as the system writes paths: "C:\Games\Code Pelmar\Help\
// CodePelmarCzech.txt" on Windows.
QString helpPathIn(const QString &folder, const QString &fileName)
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(folder) + QStringLiteral("\\Help\\") + fileName;
#else
    return folder + QStringLiteral("/Help/") + fileName;
#endif
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class HyperLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void openDocumentHandsOverUrl_data();
    void openDocumentHandsOverUrl();
    void helpPathsFollowTheProgramFolder_data();
    void helpPathsFollowTheProgramFolder();
    void helpDocumentsLieBesideTheProgram_data();
    void helpDocumentsLieBesideTheProgram();
};

void HyperLinkTest::openDocumentHandsOverUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isLink");

    QTest::newRow("path") << "/opt/pelmar/Help/CodePelmarEnglish.txt" << false;
    QTest::newRow("path with spaces, '#', '%' and Czech letters")
        << "/tmp/Hra Pelmar/Nápověda #1 100%/Česky.txt" << false;
    QTest::newRow("mail link") << "mailto:pelmar@example.org" << true;
}

void HyperLinkTest::openDocumentHandsOverUrl()
{
    QFETCH(QString, text);
    QFETCH(bool, isLink);
    QList<QUrl> opened;
    const HyperLink::Opener desktop
        = HyperLink::setOpener([&opened](const QUrl &url) { opened << url; });
    HyperLink::OpenDocument(text);
    HyperLink::setOpener(desktop);

    QCOMPARE(opened.size(), 1);
    const QUrl url = opened.first();
    if (isLink) {
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.toString(), text);
    } else {
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), text);
    }
}

void HyperLinkTest::helpPathsFollowTheProgramFolder_data()
{
    QTest::addColumn<QString>("folderName"); // empty: where the build put the program
    QTest::addColumn<bool>("throughDesktop");

    QTest::newRow("build folder") << QString() << false;
    QTest::newRow("spaces and Czech letters")
        << QStringLiteral("Hra Pelmar – žluťoučký kůň") << false;
#ifdef Q_OS_WIN
    // Windows allows no double quotes in a name; cmd.exe would expand %PATH%.
    QTest::newRow("shell metacharacters")
        << QStringLiteral("Pelmar's hra; $(touch ran) `touch ran2` & %PATH% ^ Čeština") << false;
#else
    // Handed to the desktop's opener as in the game. A shell that read the URL would run
    // the command substitution, which survives the URL's percent-encoding, and leave the
    // file "ran".
    QTest::newRow("shell metacharacters, through the desktop")
        << QStringLiteral("Pelmar's \"hra\"; $(touch$IFS'ran') `touch ran2` & Čeština") << true;
#endif
}

// The probe program prints what the two help commands hand over, from wherever it runs;
// through the desktop, the desktop's opener records it.
void HyperLinkTest::helpPathsFollowTheProgramFolder()
{
    QFETCH(QString, folderName);
    QFETCH(bool, throughDesktop);
    QString program = QStringLiteral(HELP_PATH_PROBE);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    if (!folderName.isEmpty()) {
        QVERIFY(QDir(temporary.path()).mkdir(folderName));
        const QString copy = temporary.filePath(folderName + QStringLiteral("/helppathprobe"));
        QVERIFY(QFile::copy(program, copy));
        program = copy;
    }
    const QString folder = QFileInfo(program).canonicalPath();
    const QString czech = helpPathIn(folder, QStringLiteral("CodePelmarCzech.txt"));
    const QString english = helpPathIn(folder, QStringLiteral("CodePelmarEnglish.txt"));

    QProcess probe;
    probe.setWorkingDirectory(temporary.path());
    QStringList commandLine {program};
    std::unique_ptr<DesktopRecorder> desktop;
    if (throughDesktop) {
        desktop = std::make_unique<DesktopRecorder>(temporary.path());
        QVERIFY2(desktop->failure().isEmpty(), qPrintable(desktop->failure()));
        probe.setProcessEnvironment(desktop->environment());
        commandLine = desktop->commandLine(program, {QStringLiteral("desktop")});
    }
    const QString command = commandLine.takeFirst();
    probe.start(command, commandLine, QIODevice::ReadOnly | QIODevice::Text);
    QVERIFY(probe.waitForFinished());
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
             probe.readAllStandardError().constData());
    const QList<QByteArray> lines = probe.readAllStandardOutput().split('\n');
    QCOMPARE(QString::fromUtf8(lines.value(0)), czech);
    QCOMPARE(QString::fromUtf8(lines.value(1)), english);

    QList<QByteArray> handedOver;
    if (throughDesktop) {
        // The opener runs on its own, once for each document, in either order.
        QTRY_COMPARE_WITH_TIMEOUT(desktop->received().size(), 2, 10000);
        handedOver = desktop->received();
        std::sort(handedOver.begin(), handedOver.end());
        QVERIFY(!QFile::exists(temporary.filePath(QStringLiteral("ran"))));
        QVERIFY(!QFile::exists(temporary.filePath(QStringLiteral("ran2"))));
    } else {
        QCOMPARE(lines.size(), 5);
        handedOver = lines.mid(2, 2);
    }
    // Exactly the file URL of each document, as one argument.
    QCOMPARE(handedOver.value(0), QUrl::fromLocalFile(czech).toEncoded());
    QCOMPARE(handedOver.value(1), QUrl::fromLocalFile(english).toEncoded());
}

void HyperLinkTest::helpDocumentsLieBesideTheProgram_data()
{
    QTest::addColumn<HelpLanguage>("language");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("Czech") << HelpLanguage::Czech << QStringLiteral("CodePelmarCzech.txt");
    QTest::newRow("English") << HelpLanguage::English << QStringLiteral("CodePelmarEnglish.txt");
}

// The build lays the documents out beside the program from the one copy in Help/; on
// Windows as its editors read them, in UTF-8 with a byte-order mark and CRLF line ends.
void HyperLinkTest::helpDocumentsLieBesideTheProgram()
{
    QFETCH(HelpLanguage, language);
    QFETCH(QString, fileName);
    const QByteArray source = readFile(QStringLiteral(HELP_SOURCE_DIR "/") + fileName);
    QVERIFY(!source.isEmpty());
    QByteArray beside = readFile(helpDocumentPath(language));
#ifdef Q_OS_WIN
    QVERIFY(beside.startsWith("\xEF\xBB\xBF"));
    beside.remove(0, 3);
    QCOMPARE(beside.count("\r\n"), beside.count('\n'));
    QCOMPARE(beside.count("\r\n"), source.count('\n'));
    beside.replace("\r\n", "\n");
#endif
    QCOMPARE(beside, source);
}

QTEST_GUILESS_MAIN(HyperLinkTest)
#include "tst_hyperlink.moc"
