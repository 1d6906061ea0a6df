// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: what the desktop is asked to open, and where the help documents are found.
#include "helpdocuments.h"
#include "hyperlink.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

    QTest::newRow("build folder") << QString();
    QTest::newRow("spaces and Czech letters") << QStringLiteral("Hra Pelmar – žluťoučký kůň");
    // Were the path ever read by a shell, the command substitutions would leave files.
#ifdef Q_OS_WIN
    // Windows allows no double quotes in a name; cmd.exe would expand %PATH%.
    QTest::newRow("shell metacharacters")
        << QStringLiteral("Pelmar's hra; $(touch ran) `touch ran2` & %PATH% ^ Čeština");
#else
    QTest::newRow("shell metacharacters")
        << QStringLiteral("Pelmar's \"hra\"; $(touch ran) `touch ran2` & Čeština");
#endif
}

// The probe program prints what the two help commands hand over, from wherever it runs.
void HyperLinkTest::helpPathsFollowTheProgramFolder()
{
    QFETCH(QString, folderName);
    QString program = QStringLiteral(HELP_PATH_PROBE);
    QTemporaryDir temporary;
    if (!folderName.isEmpty()) {
        QVERIFY(temporary.isValid());
        QVERIFY(QDir(temporary.path()).mkdir(folderName));
        const QString copy = temporary.filePath(folderName + QStringLiteral("/helppathprobe"));
        QVERIFY(QFile::copy(program, copy));
        program = copy;
    }
    const QString folder = QFileInfo(program).canonicalPath();

    QProcess probe;
    probe.setWorkingDirectory(temporary.path());
    probe.start(program, {}, QIODevice::ReadOnly | QIODevice::Text);
    QVERIFY(probe.waitForFinished());
    QCOMPARE(probe.exitCode(), 0);
    QVERIFY(!QFile::exists(temporary.filePath(QStringLiteral("ran"))));
    QVERIFY(!QFile::exists(temporary.filePath(QStringLiteral("ran2"))));
    const QList<QByteArray> lines = probe.readAllStandardOutput().split('\n');

    QCOMPARE(lines.size(), 5);
    const QString czech = helpPathIn(folder, QStringLiteral("CodePelmarCzech.txt"));
    const QString english = helpPathIn(folder, QStringLiteral("CodePelmarEnglish.txt"));
    QCOMPARE(QString::fromUtf8(lines[0]), czech);
    QCOMPARE(QString::fromUtf8(lines[1]), english);
    QCOMPARE(QUrl::fromEncoded(lines[2]), QUrl::fromLocalFile(czech));
    QCOMPARE(QUrl::fromEncoded(lines[3]), QUrl::fromLocalFile(english));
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
