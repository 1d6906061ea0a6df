// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the Windows executable's resource script, compiled with the MinGW resource
// compiler, holds the icon group and the version record the executable must carry; a Windows
// build checks the same in the resources read back out of the built executable.
#include "littleendian.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

namespace {

qsizetype alignedTo4(qsizetype at)
{
    return (at + 3) & ~qsizetype(3);
}

struct Resource
{
    int type = 0;
    int name = 0;
    int language = 0;
    QByteArray data;
};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The resources of a .res file compiled from the script, each named by number.
QList<Resource> readResources(const QByteArray &res)
{
    QList<Resource> resources;
    qsizetype at = 0;
    while (at + 32 <= res.size()) {
        const quint32 dataSize = le32(res, at);
        const quint32 headerSize = le32(res, at + 4);
        Resource r;
        r.type = le16(res, at + 8) == 0xffff ? le16(res, at + 10) : -1;
        r.name = le16(res, at + 12) == 0xffff ? le16(res, at + 14) : -1;
        r.language = le16(res, at + headerSize - 10);
        r.data = res.mid(at + headerSize, dataSize);
        if (dataSize > 0)
            resources.append(r);
        at = alignedTo4(at + headerSize + dataSize);
    }
    return resources;
}

// The resources read out of the executable, one file <type>-<name>-<language>.bin each.
QList<Resource> readResourceFolder(const QString &path)
{
    QList<Resource> resources;
    const QDir folder(path);
    for (const QString &name : folder.entryList({QStringLiteral("*.bin")}, QDir::Files)) {
        const QStringList numbers = name.chopped(4).split(QLatin1Char('-'));
        if (numbers.size() != 3)
            continue;
        resources.append({numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(),
                          readFile(folder.filePath(name))});
    }
    return resources;
}

// The icon file that the script's ICON statement for icon group 1 names.
QString scriptIconFile()
{
    const QString script = QString::fromUtf8(readFile(QStringLiteral(RESOURCE_SCRIPT)));
    const QRegularExpressionMatch icon
        = QRegularExpression(QStringLiteral("^\\s*1\\s+ICON\\s+\"([^\"]+)\""),
                             QRegularExpression::MultilineOption)
              .match(script);
    return icon.hasMatch()
        ? QFileInfo(QStringLiteral(RESOURCE_SCRIPT)).dir().filePath(icon.captured(1))
        : QString();
}

QByteArray utf16(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// The string value stored under a key of a version record's string table.
QString versionString(const QByteArray &record, const QString &key)
{
    qsizetype at = record.indexOf(utf16(key) + QByteArray(2, '\0'));
    if (at < 0)
        return {};
    at = alignedTo4(at + (key.size() + 1) * 2);
    QString value;
    for (; at + 1 < record.size() && le16(record, at) != 0; at += 2)
        value.append(QChar(le16(record, at)));
    return value;
}

const int iconType = 3;
const int iconGroupType = 14;
const int versionType = 16;

const char *const scriptSource = "resource script";
const char *const executableSource = "executable";

} // namespace

class ResourceScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void iconGroupHoldsTheThreeIconImages_data() { addSources(); }
    void iconGroupHoldsTheThreeIconImages();
    void iconImagesAreTheScriptsIconFile_data() { addSources(); }
    void iconImagesAreTheScriptsIconFile();
    void versionRecordIsTheBuildsVersion_data() { addSources(); }
    void versionRecordIsTheBuildsVersion();

private:
    void addSources();
    Resource find(int type, int name = -1) const;
    QMap<QString, QList<Resource>> m_sources;
    QTemporaryDir m_compiled;
};

void ResourceScriptTest::initTestCase()
{
#ifdef WINDRES_COMMAND
    // A missing windres is a command that fails naming its Debian package.
    QStringList windres = QStringLiteral(WINDRES_COMMAND).split(QLatin1Char('|'));
    QVERIFY(m_compiled.isValid());
    const QString scriptResources = m_compiled.filePath(QStringLiteral("CodePelmar.res"));
    const QString program = windres.takeFirst();
    QProcess compiler;
    compiler.start(program,
                   windres
                       + QStringList {QStringLiteral("--preprocessor=cpp"), QStringLiteral("-O"),
                                      QStringLiteral("res"), QStringLiteral(RESOURCE_SCRIPT),
                                      QStringLiteral("-o"), scriptResources});
    QVERIFY(compiler.waitForFinished(60000));
    QVERIFY2(compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0,
             compiler.readAllStandardError().constData());
#else
    const QString scriptResources = QStringLiteral(SCRIPT_RESOURCES);
#endif
    m_sources[scriptSource] = readResources(readFile(scriptResources));
    QVERIFY(!m_sources[scriptSource].isEmpty());
#ifdef EXECUTABLE_RESOURCES
    m_sources[executableSource] = readResourceFolder(QStringLiteral(EXECUTABLE_RESOURCES));
    QVERIFY(!m_sources[executableSource].isEmpty());
#endif
}

void ResourceScriptTest::addSources()
{
    QTest::addColumn<QString>("source");
    for (const QString &source : m_sources.keys())
        QTest::newRow(qPrintable(source)) << source;
}

// The first resource of that type, and of that name if one is given, in the row's source.
Resource ResourceScriptTest::find(int type, int name) const
{
    QFETCH(QString, source);
    for (const Resource &r : m_sources.value(source))
        if (r.type == type && (name < 0 || r.name == name))
            return r;
    return {};
}

void ResourceScriptTest::iconGroupHoldsTheThreeIconImages()
{
    const Resource group = find(iconGroupType);
    QCOMPARE(group.name, 1);
    QCOMPARE(group.language, 0);
    QCOMPARE(le16(group.data, 2), quint16(1)); // an icon, not a cursor
    QCOMPARE(le16(group.data, 4), quint16(3));
    const int sizes[] = {16, 32, 48};
    const quint32 dataBytes[] = {872, 3240, 7336};
    for (int i = 0; i < 3; ++i) {
        const qsizetype entry = 6 + 14 * i;
        QCOMPARE(int(quint8(group.data[entry])), sizes[i]);
        QCOMPARE(int(quint8(group.data[entry + 1])), sizes[i]);
        QCOMPARE(le16(group.data, entry + 4), quint16(1)); // planes
        QCOMPARE(le16(group.data, entry + 6), quint16(24)); // bits per pixel
        QCOMPARE(le32(group.data, entry + 8), dataBytes[i]);
    }
}

// Each image of the group is the image of the icon file in its place, byte for byte.
void ResourceScriptTest::iconImagesAreTheScriptsIconFile()
{
    const QString iconFile = scriptIconFile();
    QVERIFY2(!iconFile.isEmpty(), "the script names no file for icon group 1");
    const QByteArray ico = readFile(iconFile);
    QVERIFY2(ico.size() > 6, qPrintable(iconFile));
    const QByteArray group = find(iconGroupType, 1).data;
    QVERIFY(group.size() >= 6);
    QCOMPARE(le16(group, 4), le16(ico, 4));
    for (int i = 0; i < le16(group, 4); ++i) {
        const qsizetype groupEntry = 6 + 14 * i;
        const qsizetype fileEntry = 6 + 16 * i;
        QCOMPARE(group.mid(groupEntry, 12), ico.mid(fileEntry, 12));
        const Resource image = find(iconType, le16(group, groupEntry + 12));
        QCOMPARE(image.data, ico.mid(le32(ico, fileEntry + 12), le32(ico, fileEntry + 8)));
    }
}

// The record carries the build's version and author: numbers major, minor, patch and 0, and
// the text of the major version, the minor one in two digits and a patch other than 0 in four.
void ResourceScriptTest::versionRecordIsTheBuildsVersion()
{
    const Resource version = find(versionType);
    QCOMPARE(version.name, 1);
    QCOMPARE(version.language, 1033);
    const QByteArray &record = version.data;

    const QStringList parts = QStringLiteral(CODE_PELMAR_VERSION).split(QLatin1Char('.'));
    QCOMPARE(parts.size(), 3);
    const quint32 major = parts[0].toUInt(), minor = parts[1].toUInt(), patch = parts[2].toUInt();
    const qsizetype fixed = record.indexOf(QByteArray::fromHex("bd04effe"));
    QVERIFY(fixed > 0);
    QCOMPARE(le32(record, fixed + 8), major << 16 | minor); // file version
    QCOMPARE(le32(record, fixed + 12), patch << 16);
    QCOMPARE(le32(record, fixed + 16), major << 16 | minor); // product version
    QCOMPARE(le32(record, fixed + 20), patch << 16);
    QCOMPARE(le32(record, fixed + 28), quint32(0)); // no flags
    QCOMPARE(le32(record, fixed + 32), quint32(4)); // 32-bit Windows
    QCOMPARE(le32(record, fixed + 36), quint32(1)); // application

    QString text = QStringLiteral("%1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
    if (patch != 0)
        text += QStringLiteral(".%1").arg(patch, 4, 10, QLatin1Char('0'));
    QVERIFY(record.contains(utf16("040904B0")));
    QCOMPARE(versionString(record, "FileVersion"), text);
    QCOMPARE(versionString(record, "ProductVersion"), text);
    QCOMPARE(versionString(record, "CompanyName"), QStringLiteral(CODE_PELMAR_AUTHOR));
    for (const char *key : {"ProductName", "InternalName", "OriginalFilename"})
        QVERIFY2(!versionString(record, key).isEmpty(), key);

    const qsizetype translation = record.indexOf(utf16("Translation"));
    QVERIFY(translation > 0);
    QCOMPARE(le32(record, alignedTo4(translation + 12 * 2)), quint32(0x04b00409));
}

QTEST_MAIN(ResourceScriptTest)
#include "tst_resourcescript.moc"
