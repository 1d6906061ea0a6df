// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: the cut-down faces the browser build carries hold every character the
// windows show, and keep the names and licence of the faces they are cut from.
#include "boarddriver.h"
#include "framedgroupbox.h"
#include "windowsdriver.h"

#include <QFontInfo>
#include <QLabel>
#include <QRawFont>
#include <QSet>
#include <QtEndian>

using boardtest::FixedCode;
using namespace frametest;

namespace {

struct Face
{
    QString original;
    QString subset;
};

// The faces as the build lists them, each system face beside its subset.
QList<Face> faces()
{
    const QStringList originals = QStringLiteral(FACE_ORIGINALS).split(QLatin1Char('|'));
    const QStringList subsets = QStringLiteral(FACE_SUBSETS).split(QLatin1Char('|'));
    QList<Face> list;
    for (qsizetype i = 0; i < originals.size(); ++i)
        list.append({originals.at(i), subsets.at(i)});
    return list;
}

// The subset that draws a font in the browser: the one of the family the font comes out as
// through the game's stand-ins, and of its weight.
QRawFont embeddedFace(const QFont &font)
{
    const QString family = QFontInfo(font).family();
    for (const Face &face : faces()) {
        QRawFont raw(face.subset, 12);
        if (raw.familyName() == family && (raw.weight() >= QFont::DemiBold) == font.bold())
            return raw;
    }
    return {};
}

struct ShownText
{
    QString text;
    QFont font;
};

// Every caption a window draws, with its font.
QList<ShownText> shownTexts(const QWidget &window)
{
    QList<ShownText> texts;
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(child))
            texts.append({label->text(), label->font()});
        else if (const auto *box = dynamic_cast<const FramedGroupBox *>(child))
            texts.append({box->caption(), box->font()});
    }
    return texts;
}

// The name table's records, each its platform, encoding, language and name ID with the
// name's bytes.
QSet<QByteArray> nameRecords(const QRawFont &font)
{
    const QByteArray table = font.fontTable("name");
    const auto field = [&table](qsizetype at) {
        return qFromBigEndian<quint16>(table.constData() + at);
    };
    QSet<QByteArray> records;
    if (table.size() < 6)
        return records;
    const int count = field(2);
    const int strings = field(4);
    for (int i = 0; i < count && 6 + 12 * (i + 1) <= table.size(); ++i) {
        const qsizetype record = 6 + 12 * i;
        records.insert(table.mid(record, 8)
                       + table.mid(strings + field(record + 10), field(record + 8)));
    }
    return records;
}

QString codePoint(char32_t character)
{
    return QStringLiteral("U+%1 '%2'")
        .arg(uint(character), 4, 16, QLatin1Char('0'))
        .arg(QString::fromUcs4(&character, 1));
}

} // namespace

class EmbeddedFacesTest : public QObject
{
    Q_OBJECT

private slots:
    void windowTextsAreInTheirFaces_data();
    void windowTextsAreInTheirFaces();
    void subsetsHoldLatin1AndCzech_data();
    void subsetsHoldLatin1AndCzech();
    void subsetsKeepNamesAndLicence_data();
    void subsetsKeepNamesAndLicence();
};

void EmbeddedFacesTest::windowTextsAreInTheirFaces_data()
{
    QTest::addColumn<QString>("window");

    QTest::newRow("board") << "Form1";
    QTest::newRow("main menu") << "Form2";
    QTest::newRow("About") << "Form3";
    QTest::newRow("result") << "Form5";
}

// Each character of each caption, the author's credit and address among them, is in the
// face the caption is drawn with; a missing one would come out in some other face.
void EmbeddedFacesTest::windowTextsAreInTheirFaces()
{
    QFETCH(QString, window);
    Windows windows(std::make_unique<FixedCode>(boardtest::Row {1, 2, 3, 4}));
    WindowFlow &flow = windows.flow;
    const QWidget &shown = window == QLatin1String("Form1") ? static_cast<QWidget &>(flow.form1())
        : window == QLatin1String("Form2")                  ? static_cast<QWidget &>(flow.form2())
        : window == QLatin1String("Form3")                  ? static_cast<QWidget &>(flow.form3())
                                                            : static_cast<QWidget &>(flow.form5());
    const QList<ShownText> texts = shownTexts(shown);
    QVERIFY(!texts.isEmpty());
    for (const auto &[text, font] : texts) {
        const QRawFont face = embeddedFace(font);
        QVERIFY2(face.isValid(), qPrintable(QStringLiteral("no face built in for \"%1\" (%2)")
                                                .arg(text, QFontInfo(font).family())));
        for (const char32_t character : text.toUcs4()) {
            if (QChar::category(character) == QChar::Other_Control)
                continue;
            QVERIFY2(face.supportsCharacter(character),
                     qPrintable(QStringLiteral("%1 of \"%2\" is missing from %3 %4")
                                    .arg(codePoint(character), text, face.familyName(),
                                         face.styleName())));
        }
    }
}

void EmbeddedFacesTest::subsetsHoldLatin1AndCzech_data()
{
    QTest::addColumn<QString>("subset");
    for (const Face &face : faces())
        QTest::newRow(qPrintable(face.subset.section(QLatin1Char('/'), -1))) << face.subset;
}

// Whatever a later caption says in either language, in the Latin-1 letters and signs or
// the Czech ones, the faces have it.
void EmbeddedFacesTest::subsetsHoldLatin1AndCzech()
{
    QFETCH(QString, subset);
    const QRawFont face(subset, 12);
    QVERIFY(face.isValid());
    QString characters = QStringLiteral("ČčĎďĚěŇňŘřŠšŤťŮůŽž");
    for (char16_t character = 0x20; character <= 0xFF; ++character) {
        if (character < 0x7F || character >= 0xA0)
            characters.append(QChar(character));
    }
    for (const QChar character : characters)
        QVERIFY2(face.supportsCharacter(character), qPrintable(codePoint(character.unicode())));
}

void EmbeddedFacesTest::subsetsKeepNamesAndLicence_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("subset");
    for (const Face &face : faces())
        QTest::newRow(qPrintable(face.subset.section(QLatin1Char('/'), -1)))
            << face.original << face.subset;
}

// The subset goes by the face's own names and carries its copyright and licence (name IDs
// 0, 13 and 14), every record of the name table as the face has it.
void EmbeddedFacesTest::subsetsKeepNamesAndLicence()
{
    QFETCH(QString, original);
    QFETCH(QString, subset);
    const QRawFont whole(original, 12);
    const QRawFont cut(subset, 12);
    QVERIFY(whole.isValid());
    QVERIFY(cut.isValid());
    QCOMPARE(cut.familyName(), whole.familyName());
    QCOMPARE(cut.styleName(), whole.styleName());
    const QSet<QByteArray> records = nameRecords(whole);
    QVERIFY(records.size() > 3);
    QCOMPARE(nameRecords(cut), records);
}

QTEST_MAIN(EmbeddedFacesTest)
#include "tst_embeddedfaces.moc"
