// Code Pelmar: what the desktop is asked to open, and where the help documents are found.
#include "hyperlink.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class HyperLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void openDocumentHandsOverUrl_data();
    void openDocumentHandsOverUrl();
    void helpPathsFollowTheProgramFolder_data();
    void helpPathsFollowTheProgramFolder();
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
    QTest::newRow("shell metacharacters")
            << QStringLiteral("Pelmar's \"hra\"; $(touch ran) `touch ran2` & Čeština");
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
    probe.start(program, {});
    QVERIFY(probe.waitForFinished());
    QCOMPARE(probe.exitCode(), 0);
    QVERIFY(!QFile::exists(temporary.filePath(QStringLiteral("ran"))));
    QVERIFY(!QFile::exists(temporary.filePath(QStringLiteral("ran2"))));
    const QList<QByteArray> urls = probe.readAllStandardOutput().split('\n');

    QCOMPARE(urls.size(), 3);
    QCOMPARE(QUrl::fromEncoded(urls[0]),
             QUrl::fromLocalFile(folder + QStringLiteral("/Help/CodePelmarCzech.txt")));
    QCOMPARE(QUrl::fromEncoded(urls[1]),
             QUrl::fromLocalFile(folder + QStringLiteral("/Help/CodePelmarEnglish.txt")));
}

QTEST_GUILESS_MAIN(HyperLinkTest)
#include "tst_hyperlink.moc"
