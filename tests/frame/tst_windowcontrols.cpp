// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: the presses that stay inside the main menu and the About window, and
// which control lies on top where they overlap.
#include "boarddriver.h"
#include "credits.h"
#include "helpdocuments.h"
#include "hyperlink.h"
#include "requestedscale.h"
#include "windowsdriver.h"

using boardtest::FixedCode;
using namespace frametest;

namespace {

// Only pixels light in all three channels count, so the window green (0, 128, 0) fails on red and
// blue, and the fainter blends at a letter's edge drop out too.
bool isInk(QRgb pixel)
{
    return qRed(pixel) > 160 && qGreen(pixel) > 160 && qBlue(pixel) > 160;
}

// The bounds of the white text inside an area of the window.
QRect inkBounds(const QImage &screen, const QRect &area)
{
    // A default QRect is null and uniting it with a pixel gives just that pixel, so an area
    // without ink returns an empty rectangle, which callers test with isEmpty().
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(screen.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Asks for the frame's own hidden flag, not whether it can be seen on screen: the frame still
// counts as open when the menu around it has given way to the About window.
bool languageFrameOpen(Form2 &menu)
{
    return !menu.findChild<QWidget *>(QStringLiteral("Frame1"))->isHidden();
}

// Built with toString(), the same form in which the opener set in init() records a URL, so the two
// compare as plain strings.
QString helpUrl(HelpLanguage language)
{
    return QUrl::fromLocalFile(helpDocumentPath(language)).toString();
}

} // namespace

// Hand-offs to the desktop are caught in m_opened instead of being carried out. QtTest runs init()
// and cleanup() around every data row, so each row starts with an empty list and its own opener.
class WindowControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowItself_data();
    void windowItself();
    void mainMenuPress_data();
    void mainMenuPress();
    void languageFrameCoversThePictures();
    void menuShowsThePicturesMadeForTheDensity();
    void contactAddressWritesToTheAuthor();
    void marksReadAsPartOfTheSentence_data();
    void marksReadAsPartOfTheSentence();

private:
    // The opener that was in place before the test, held from init() until cleanup() puts it back.
    HyperLink::Opener m_desktopOpener;
    QStringList m_opened;
};

void WindowControlsTest::init()
{
    m_opened.clear();
    // setOpener() hands back the opener it replaces. The new one captures this, so it must not
    // stay installed once the test object is gone.
    m_desktopOpener = HyperLink::setOpener([this](const QUrl &url) { m_opened << url.toString(); });
}

void WindowControlsTest::cleanup()
{
    // QtTest calls this after a failed row as well, so a failure does not leave the recording
    // opener behind.
    HyperLink::setOpener(m_desktopOpener);
}

void WindowControlsTest::windowItself_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");

    // The design's sizes, stated here on their own rather than read from the windows' table.
    QTest::newRow("main menu") << "Form2"
                               << "Code Pelmar  Main Menu" << QSize(408, 260);
    QTest::newRow("About") << "Form3"
                           << "Code Pelmar  About" << QSize(643, 433);
    QTest::newRow("result") << "Form5"
                            << "Code Pelmar  Congratulate" << QSize(181, 167);
}

void WindowControlsTest::windowItself()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    Windows windows(std::make_unique<FixedCode>(boardtest::Row {1, 2, 3, 4}));
    WindowFlow &flow = windows.flow;
    // The casts give the branches one common type, which the conditional operator needs. Any name
    // other than Form2 and Form3 falls through to the result window.
    QWidget *shown = window == QLatin1String("Form2") ? static_cast<QWidget *>(&flow.form2())
        : window == QLatin1String("Form3")            ? static_cast<QWidget *>(&flow.form3())
                                                      : static_cast<QWidget *>(&flow.form5());

    QCOMPARE(shown->windowTitle(), title);
    QCOMPARE(shown->size(), size);
    QVERIFY(shown->windowFlags().testFlag(Qt::FramelessWindowHint));
    // No icon of its own: the task bar shows the program's.
    QVERIFY(!shown->testAttribute(Qt::WA_SetWindowIcon));
}

void WindowControlsTest::mainMenuPress_data()
{
    // A row gives the state before the press, the point pressed, and then what must hold
    // afterwards: the URLs handed over, the frame's state and the class name of the window on
    // screen.
    QTest::addColumn<bool>("frameOpen");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<bool>("frameOpenAfter");
    QTest::addColumn<QString>("windowAfter");

    const QStringList none;
    QTest::newRow("Help opens the frame") << false << MainMenu::Help << none << true << "Form2";
    QTest::newRow("credit line: anywhere in its box")
        << false << QPoint(380, 150) << none << false << "Form3";
    QTest::newRow("Cancel") << true << MainMenu::Cancel << none << false << "Form2";
    QTest::newRow("Česky") << true << MainMenu::Czech << QStringList {helpUrl(HelpLanguage::Czech)}
                           << false << "Form2";
    QTest::newRow("English") << true << MainMenu::English
                             << QStringList {helpUrl(HelpLanguage::English)} << false << "Form2";
    // The two outcomes tell the controls apart: had Česky taken this press, its help URL would be
    // in the list, whereas Cancel closes the frame and opens nothing.
    QTest::newRow("Cancel lies over the foot of Česky")
        << true << QPoint(60, 224) << none << false << "Form2";
    // In these rows the frame swallows the press: it stays open and the menu stays on screen,
    // though the point lies on a control that would answer with the frame closed.
    QTest::newRow("frame over Play") << true << MainMenu::Play << none << true << "Form2";
    QTest::newRow("frame over Exit") << true << QPoint(250, 196) << none << true << "Form2";
    QTest::newRow("frame over Help") << true << QPoint(204, 220) << none << true << "Form2";
    QTest::newRow("frame over the credit line's foot")
        << true << QPoint(316, 156) << none << true << "Form2";
    QTest::newRow("credit line above the frame")
        << true << MainMenu::CreditLine << none << true << "Form3";
}

void WindowControlsTest::mainMenuPress()
{
    QFETCH(bool, frameOpen);
    QFETCH(QPoint, at);
    QFETCH(QStringList, opened);
    QFETCH(bool, frameOpenAfter);
    QFETCH(QString, windowAfter);

    Windows windows(std::make_unique<FixedCode>(boardtest::Row {1, 2, 3, 4}));
    Form2 &menu = windows.flow.form2();
    // The frame is opened by a real press on Help, and the comparison after it confirms the
    // starting state for both kinds of row before the press under test.
    if (frameOpen)
        click(menu, MainMenu::Help);
    QCOMPARE(languageFrameOpen(menu), frameOpen);

    click(menu, at);

    QCOMPARE(m_opened, opened);
    QCOMPARE(languageFrameOpen(menu), frameOpenAfter);
    const QList<QWidget *> visible = visibleWindows();
    QCOMPARE(visible.size(), 1);
    QCOMPARE(QString::fromLatin1(visible.constFirst()->metaObject()->className()), windowAfter);
    // Looks for the board's existence, not its visibility, so a press that reached Play is noticed
    // even if the board was made without being shown.
    QVERIFY(!windowExists<Form1>());
    QCOMPARE(windows.ends, 0);
}

void WindowControlsTest::languageFrameCoversThePictures()
{
    Windows windows(std::make_unique<FixedCode>(boardtest::Row {1, 2, 3, 4}));
    Form2 &menu = windows.flow.form2();
    const struct
    {
        QPoint at;
        const char *picture;
    } buttons[]
        = {{{32, 176}, "PlayButton"}, {{216, 176}, "ExitButton"}, {{124, 216}, "HelpButton"}};

    // With the frame closed each picture must match exactly. Without this first pass, the
    // mismatches wanted below could come from a wrong position or picture rather than from the
    // frame.
    QImage screen = menu.grab().toImage();
    for (const auto &button : buttons) {
        QCOMPARE(boardtest::pictureMismatch(screen, button.at, Pictures::pixmap(button.picture, 1)),
                 QString());
    }

    click(menu, MainMenu::Help);
    screen = menu.grab().toImage();
    for (const auto &button : buttons) {
        QVERIFY2(!boardtest::pictureMismatch(screen, button.at, Pictures::pixmap(button.picture, 1))
                      .isEmpty(),
                 button.picture);
    }
}

// Run at ratios 1 and 2: the menu grabs at that many device pixels per logical pixel,
// and its plates show the pictures made for that density, pixel for pixel.
void WindowControlsTest::menuShowsThePicturesMadeForTheDensity()
{
    Windows windows(std::make_unique<FixedCode>(boardtest::Row {1, 2, 3, 4}));
    Form2 &menu = windows.flow.form2();
    // Rounding alone would let a fractional ratio through: 1.5 rounds to 2, and the second
    // comparison then fails because 1.5 is not 2.
    const int ratio = qRound(menu.devicePixelRatioF());
    QCOMPARE(menu.devicePixelRatioF(), requestedScale());
    QCOMPARE(menu.devicePixelRatioF(), qreal(ratio));

    const QImage screen = menu.grab().toImage();
    QCOMPARE(screen.size(), MainMenu::Size * ratio);
    const QString density = ratio == 2 ? QStringLiteral("@2x") : QString();
    for (const auto &[at, name] :
         {std::pair {QPoint(32, 176), "PlayButton"}, std::pair {QPoint(216, 176), "ExitButton"},
          std::pair {QPoint(124, 216), "HelpButton"}}) {
        const QPixmap plate(QStringLiteral(":/pictures/") + name + density);
        QCOMPARE(plate.size(), QSize(160, 40) * ratio);
        QCOMPARE(boardtest::pictureMismatch(screen, at * ratio, plate), QString());
    }

    // The banner is stretched from its file to 401 x 79 without filtering, as the file's
    // ratio is the window's: every pixel shown is one of the file's own colours, or the
    // window green behind its clear pixels. Filtering would blend neighbouring colours.
    const QImage banner(QStringLiteral(":/pictures/TitleBanner") + density);
    // Only fully opaque pixels add their colour, so the check relies on a banner whose pixels are
    // either opaque or entirely clear.
    QSet<QRgb> colours {qRgb(0, 128, 0)};
    for (int y = 0; y < banner.height(); ++y)
        for (int x = 0; x < banner.width(); ++x)
            if (qAlpha(banner.pixel(x, y)) == 255)
                colours.insert(banner.pixel(x, y));
    // Its last column lies beyond the window's right edge.
    const QRect shown = QRect(QPoint(8, 8) * ratio, QSize(401, 79) * ratio) & screen.rect();
    // The alpha bits are forced on because every gathered colour is opaque, which leaves red,
    // green and blue to decide the match.
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        for (int x = shown.left(); x <= shown.right(); ++x)
            QVERIFY2(colours.contains(screen.pixel(x, y) | 0xff000000u),
                     qPrintable(QStringLiteral("banner pixel (%1, %2)").arg(x).arg(y)));
}

void WindowControlsTest::contactAddressWritesToTheAuthor()
{
    Windows windows(std::make_unique<FixedCode>(boardtest::Row {1, 2, 3, 4}));
    // The About window is reached through the credit line, so the menu has already left the screen
    // when the last comparison expects About alone.
    click(windows.flow.form2(), MainMenu::CreditLine);
    Form3 &about = windows.flow.form3();

    click(about, About::ContactAddress);

    QCOMPARE(m_opened, QStringList {QStringLiteral("mailto:") + ContactAddress()});
    QCOMPARE(visibleWindows(), QList<QWidget *> {&about});
}

void WindowControlsTest::marksReadAsPartOfTheSentence_data()
{
    QTest::addColumn<QString>("marks");

    QTest::newRow("one digit") << "8";
    QTest::newRow("two digits") << "10";
}

// The marks stand in the sentence's gap, on the baseline of "have" before them, whatever
// face stands in for the sentence's font.
void WindowControlsTest::marksReadAsPartOfTheSentence()
{
    QFETCH(QString, marks);

    Form5 result;
    // The same window is grabbed without and with the marks, so the pixels that differ are the
    // marks alone, whatever their colour or face.
    result.setMarksCaption(QString());
    const QImage sentence = result.grab().toImage();
    result.setMarksCaption(marks);
    const QImage withMarks = result.grab().toImage();

    QRect number;
    for (int y = 0; y < sentence.height(); ++y) {
        for (int x = 0; x < sentence.width(); ++x) {
            if (sentence.pixel(x, y) != withMarks.pixel(x, y))
                number |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!number.isEmpty());
    // Widened by one column on each side, so letters directly beside the marks fail too: marks in
    // columns 90 to 101 need columns 89 to 102 free of ink.
    QVERIFY2(inkBounds(sentence, number.adjusted(-1, 0, 1, 0)).isEmpty(),
             "the marks touch the sentence");
    // Four spare rows above and below keep the word from being cut off at the marks' own edge. If
    // the marks end at row 60 and the word at 62, an area stopping at 60 would report 60 and pass;
    // reaching to 64 it reports 62 and the comparison fails.
    const QRect have = inkBounds(
        sentence,
        QRect(QPoint(0, number.top() - 4), QPoint(number.left() - 1, number.bottom() + 4)));
    QVERIFY(!have.isEmpty());
    QCOMPARE(number.bottom(), have.bottom());
}

QTEST_MAIN(WindowControlsTest)
#include "tst_windowcontrols.moc"
