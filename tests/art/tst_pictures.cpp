// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: checks of the committed pictures: sizes, grounds, transparency and where
// the art stands inside each picture, so that overlapping controls never hide it. Each
// check runs on the 1x picture and on its 2x picture ("<Name>@2x"), whose places and
// sizes are twice the 1x ones.
#include "littleendian.h"
#include "picture.h"
#include "pictures.h"

#include <QFile>
#include <QtMath>
#include <QtTest>

#include <array>
#include <functional>

namespace {

const QRgb windowGreen = qRgb(0, 128, 0);
const QRgb boardGreen = qRgb(0, 198, 0);
const QRgb white = qRgb(255, 255, 255);

QImage picture(const QString &name)
{
    return Pictures::pixmap(name, 1).toImage();
}

// The picture file of that name, read on its own, as a pixmap's image is.
QImage fileImage(const QString &name)
{
    return QPixmap(QStringLiteral(":/pictures/") + name).toImage();
}

QByteArray resourceBytes(const QString &name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QRgb rgbAt(const QImage &image, int x, int y)
{
    return image.pixel(x, y) | 0xff000000u;
}

// How many pixels of the rectangle the test holds for.
int count(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &test)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

bool allAre(const QImage &image, const QRect &area, QRgb colour)
{
    return count(image, area, [colour](QRgb p) { return (p | 0xff000000u) == colour; })
        == area.width() * area.height();
}

// The smallest rectangle holding every pixel the test holds for.
QRect boundsOf(const QImage &image, const std::function<bool(QRgb)> &test)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool isOpaque(QRgb p)
{
    return qAlpha(p) == 255;
}

// --- Colour-vision simulation (Machado, Oliveira and Fernandes 2009, severity 1) ---------

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

double toLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
}

Vector lab(const Vector &linear)
{
    const double x = 0.4124 * linear[0] + 0.3576 * linear[1] + 0.1805 * linear[2];
    const double y = 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
    const double z = 0.0193 * linear[0] + 0.1192 * linear[1] + 0.9505 * linear[2];
    auto f = [](double t) { return t > 0.008856 ? qPow(t, 1.0 / 3) : 7.787 * t + 16.0 / 116; };
    const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// The mean colour of the mug's opaque pixels, in linear RGB.
Vector meanLinearColour(const QImage &mug)
{
    Vector sum {};
    int n = 0;
    for (int y = 0; y < mug.height(); ++y)
        for (int x = 0; x < mug.width(); ++x)
            if (const QRgb p = mug.pixel(x, y); isOpaque(p)) {
                sum[0] += toLinear(qRed(p) / 255.0);
                sum[1] += toLinear(qGreen(p) / 255.0);
                sum[2] += toLinear(qBlue(p) / 255.0);
                ++n;
            }
    return {sum[0] / n, sum[1] / n, sum[2] / n};
}

Vector seenThrough(const Matrix &m, const Vector &c)
{
    Vector out {};
    for (int i = 0; i < 3; ++i)
        out[i] = qBound(0.0, m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 1.0);
    return out;
}

// --- Binary formats ----------------------------------------------------------------------

struct JpegFrame
{
    bool baseline = false;
    bool progressive = false;
    int width = 0;
    int height = 0;
    QList<int> samplingFactors; // one byte per component, 0x11 for full resolution
};

// Reads the frame header from the JPEG's markers.
JpegFrame jpegFrame(const QByteArray &jpeg)
{
    JpegFrame frame;
    int at = 2; // after the start-of-image marker
    while (at + 4 <= jpeg.size() && quint8(jpeg[at]) == 0xff) {
        const int marker = quint8(jpeg[at + 1]);
        const int length = quint8(jpeg[at + 2]) << 8 | quint8(jpeg[at + 3]);
        if (marker == 0xc0 || marker == 0xc2) {
            frame.baseline = marker == 0xc0;
            frame.progressive = marker == 0xc2;
            frame.height = quint8(jpeg[at + 5]) << 8 | quint8(jpeg[at + 6]);
            frame.width = quint8(jpeg[at + 7]) << 8 | quint8(jpeg[at + 8]);
            for (int c = 0; c < quint8(jpeg[at + 9]); ++c)
                frame.samplingFactors.append(quint8(jpeg[at + 11 + 3 * c]));
        }
        if (marker == 0xda)
            break;
        at += 2 + length;
    }
    return frame;
}

// One 24-bit image of an icon file: colour rows bottom-up in BGR, then the 1-bit mask rows
// (1 = transparent), each row padded to 4 bytes.
QImage icoImage(const QByteArray &ico, int offset, int size)
{
    const int colourRow = (size * 3 + 3) / 4 * 4;
    const int maskRow = (size + 31) / 32 * 4;
    const int colours = offset + 40;
    const int mask = colours + colourRow * size;
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        const int row = size - 1 - y;
        for (int x = 0; x < size; ++x) {
            const int at = colours + row * colourRow + 3 * x;
            const bool clear = quint8(ico[mask + row * maskRow + x / 8]) & (0x80 >> (x % 8));
            image.setPixel(
                x, y, clear ? 0u : qRgb(quint8(ico[at + 2]), quint8(ico[at + 1]), quint8(ico[at])));
        }
    }
    return image;
}

const QStringList mugNames = {"BlankMug", "WrongMug", "RightMug", "ElsewhereMug"};

QString suffix(int scale)
{
    return scale == 2 ? QStringLiteral("@2x") : QString();
}

// One row for each scale of a picture, tagged "<Name>" and "<Name>@2x".
void addScaleColumn()
{
    QTest::addColumn<int>("scale");
}

} // namespace

class PictureSetTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureHasItsSizeAndKind_data();
    void everyPictureHasItsSizeAndKind();
    void unknownNameGivesNoPicture();
    void densePicturesOnlyAboveRatioOne_data();
    void densePicturesOnlyAboveRatioOne();
    void onePictureDrawsTheFileOfEachRatio();
    void emptyHoleIsPlainWindowGreen_data() { scales(); }
    void emptyHoleIsPlainWindowGreen();
    void arrowIsAnOutlinedTriangleAndItsMirror_data() { scales(); }
    void arrowIsAnOutlinedTriangleAndItsMirror();
    void platesHaveTheirFrameAndWhiteCaption_data();
    void platesHaveTheirFrameAndWhiteCaption();
    void bannerIsAboutAThirdTransparent_data() { scales(); }
    void bannerIsAboutAThirdTransparent();
    void bottlesStandInsideTheirColumns_data();
    void bottlesStandInsideTheirColumns();
    void kindsEightAndNineDifferAtAGlance_data() { scales(); }
    void kindsEightAndNineDifferAtAGlance();
    void mugsShareOneSilhouette_data() { scales(); }
    void mugsShareOneSilhouette();
    void denseMugSilhouetteHalvesToTheOneX();
    void mugFeetShowNoMintSpecks_data() { scales(); }
    void mugFeetShowNoMintSpecks();
    void mugsStayApartForColourBlindPlayers_data() { scales(); }
    void mugsStayApartForColourBlindPlayers();
    void okButtonShowsGroundAroundTheBottle_data() { scales(); }
    void okButtonShowsGroundAroundTheBottle();
    void photoIsABaselineFullResolutionJpeg_data() { scales(); }
    void photoIsABaselineFullResolutionJpeg();
    void iconHoldsTheMugAtThreeSizes();
    void desktopIconImagesStayOutOfTheExecutable();

private:
    static void scales()
    {
        addScaleColumn();
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }
};

void PictureSetTest::everyPictureHasItsSizeAndKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");

    QList<std::tuple<QString, QSize, bool>> pictures = {{"EmptyHole", {40, 40}, false}};
    for (const QString &mug : mugNames)
        pictures.append({mug, {55, 57}, true});
    for (int kind = 1; kind <= 10; ++kind)
        pictures.append({QStringLiteral("Bottle%1").arg(kind), {88, 88}, false});
    pictures.append({"ArrowUp", {40, 40}, false});
    pictures.append({"ArrowDown", {40, 40}, false});
    for (const char *plate : {"NewGameButton", "MoveCorrectButton", "MainMenuButton", "PlayButton",
                              "ExitButton", "HelpButton"})
        pictures.append({plate, {160, 40}, false});
    pictures.append({"OkButton", {106, 67}, false});
    pictures.append({"TitleBanner", {532, 106}, true});
    pictures.append({"AboutPhoto", {642, 432}, false});
    QCOMPARE(pictures.size(), 26); // with the icon, the 27 pictures

    // Each 2x picture is exactly twice its 1x picture and of the same kind.
    for (int scale : {1, 2}) {
        for (const auto &[name, size, transparent] : pictures) {
            const QString tagged = name + suffix(scale);
            QTest::newRow(qPrintable(tagged)) << tagged << size * scale << transparent;
        }
    }
}

// Opaque pictures cover what lies below them; the transparent ones have one bit of
// transparency, each pixel either shown or not, as the board draws them.
void PictureSetTest::everyPictureHasItsSizeAndKind()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, transparent);

    const QImage image = picture(name);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.hasAlphaChannel(), transparent);
    if (transparent) {
        const QRect all = image.rect();
        const int clear = count(image, all, [](QRgb p) { return qAlpha(p) == 0; });
        const int solid = count(image, all, isOpaque);
        QCOMPARE(clear + solid, size.width() * size.height());
    }
}

void PictureSetTest::unknownNameGivesNoPicture()
{
    for (qreal ratio : {1.0, 2.0}) {
        QVERIFY(Pictures::pixmap("Bottle11", ratio).isNull());
        QVERIFY(Picture(QStringLiteral("Bottle11")).pixmap(ratio).isNull());
    }
}

void PictureSetTest::densePicturesOnlyAboveRatioOne_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("dense");
    QTest::newRow("1") << 1.0 << false;
    QTest::newRow("1.25") << 1.25 << true;
    QTest::newRow("1.5") << 1.5 << true;
    QTest::newRow("2") << 2.0 << true;
}

// The 2x pictures serve every ratio above 1 and paint into the same logical box.
void PictureSetTest::densePicturesOnlyAboveRatioOne()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, dense);
    for (const char *name : {"Bottle1", "BlankMug", "EmptyHole", "TitleBanner", "AboutPhoto"}) {
        const QPixmap shown = Pictures::pixmap(name, ratio);
        const QImage oneX(QStringLiteral(":/pictures/") + name);
        QCOMPARE(shown.devicePixelRatio(), dense ? 2.0 : 1.0);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(oneX.size()));
        QCOMPARE(shown.toImage(), fileImage(name + suffix(dense ? 2 : 1)));
    }
}

// A control's picture, asked for one ratio, then another, then the first again, as when its
// window moves to a screen of another density and back, draws the file of each ratio in
// turn: what it keeps of one file never stands in for the other.
void PictureSetTest::onePictureDrawsTheFileOfEachRatio()
{
    for (const char *name : {"Bottle1", "TitleBanner", "AboutPhoto"}) {
        const Picture control {QString::fromLatin1(name)};
        for (const int ratio : {1, 2, 1}) {
            const QPixmap drawn = control.pixmap(ratio);
            QCOMPARE(drawn.devicePixelRatio(), ratio);
            QCOMPARE(drawn.toImage(), fileImage(name + suffix(ratio)));
        }
    }
}

void PictureSetTest::emptyHoleIsPlainWindowGreen()
{
    QFETCH(int, scale);
    const QImage hole = picture("EmptyHole" + suffix(scale));
    QVERIFY(allAre(hole, hole.rect(), windowGreen));
}

// At 2x the triangle is drawn again at its own size: outline and gap 2 px wide, the slope
// still two pixel rows per column, so its edges are twice as fine as an enlargement.
void PictureSetTest::arrowIsAnOutlinedTriangleAndItsMirror()
{
    QFETCH(int, scale);
    const int s = scale;
    const int last = 40 * s - 1;
    const QImage up = picture("ArrowUp" + suffix(s));
    const QRgb outline = windowGreen;
    const QRgb fill = qRgb(0, 255, 0);

    for (const QRect &border : {QRect(0, 0, 40 * s, s), QRect(0, 39 * s, 40 * s, s),
                                QRect(0, 0, s, 40 * s), QRect(39 * s, 0, s, 40 * s)})
        QVERIFY(allAre(up, border, boardGreen));
    QCOMPARE(boundsOf(up, [](QRgb p) { return (p | 0xff000000u) == windowGreen; }),
             QRect(QPoint(s, s), QPoint(last - s, last - s)));
    QVERIFY(allAre(up, QRect(QPoint(19 * s, s), QPoint(21 * s - 1, 2 * s - 1)), outline));
    QVERIFY(allAre(up, QRect(QPoint(s, 38 * s), QPoint(last - s, 39 * s - 1)), outline));
    for (const QPoint &baseEnd : {QPoint(s, 37 * s), QPoint(last - s, 37 * s)})
        QCOMPARE(rgbAt(up, baseEnd.x(), baseEnd.y()), outline);
    QCOMPARE(up, up.mirrored(true, false));
    // The left edge steps one column every two pixel rows at either scale.
    const auto leftmostOutline = [&up](int y) {
        for (int x = 0;; ++x)
            if (rgbAt(up, x, y) == windowGreen)
                return x;
    };
    QCOMPARE(leftmostOutline(21 * s) - leftmostOutline(25 * s), 2 * s);

    for (int y = s; y < 39 * s; ++y)
        for (int x = s; x < 39 * s; ++x) {
            const QRgb p = rgbAt(up, x, y);
            QVERIFY2(p == boardGreen || p == outline || p == fill, "a colour of its own");
            if (p != fill)
                continue;
            // The fill keeps a gap of ground from the outline all round.
            for (int dy = -s; dy <= s; ++dy)
                for (int dx = -s; dx <= s; ++dx)
                    QVERIFY(rgbAt(up, x + dx, y + dy) != outline);
        }
    QVERIFY(count(up, up.rect(), [fill](QRgb p) { return (p | 0xff000000u) == fill; })
            > 300 * s * s);

    QCOMPARE(picture("ArrowDown" + suffix(s)), up.mirrored(false, true));
}

void PictureSetTest::platesHaveTheirFrameAndWhiteCaption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("captionLeftMax");
    QTest::addColumn<int>("captionRightMin");
    addScaleColumn();

    // Where the caption must reach at least, in 1x pixels: the long caption spans nearly
    // the whole plate.
    const std::tuple<const char *, const char *, int, int> plates[]
        = {{"New game", "NewGameButton", 40, 118},
           {"Move correct pieces", "MoveCorrectButton", 9, 150},
           {"Main menu", "MainMenuButton", 40, 118},
           {"Play", "PlayButton", 64, 94},
           {"Exit", "ExitButton", 64, 94},
           {"Help", "HelpButton", 64, 94}};
    for (int scale : {1, 2})
        for (const auto &[caption, name, leftMax, rightMin] : plates)
            QTest::addRow("%s%s", caption, qPrintable(suffix(scale)))
                << name + suffix(scale) << leftMax << rightMin << scale;
}

void PictureSetTest::platesHaveTheirFrameAndWhiteCaption()
{
    QFETCH(QString, name);
    QFETCH(int, captionLeftMax);
    QFETCH(int, captionRightMin);
    QFETCH(int, scale);
    const int s = scale;

    const QImage plate = picture(name);
    QVERIFY(allAre(plate, QRect(0, 0, 160 * s, s), windowGreen));
    QVERIFY(allAre(plate, QRect(0, 0, s, 40 * s), windowGreen));
    QVERIFY(allAre(plate, QRect(0, 38 * s, 160 * s, 2 * s), windowGreen));
    QVERIFY(allAre(plate, QRect(158 * s, 0, 2 * s, 40 * s), windowGreen));
    for (const QPoint &corner : {QPoint(1, 1), QPoint(157, 1), QPoint(1, 37), QPoint(157, 37)})
        QVERIFY(allAre(plate, QRect(corner * s, QSize(s, s)), windowGreen));

    // Pure white lettering drawn at the picture's own size: at 2x its strokes are twice
    // as wide, so the white covers about four times the pixels.
    const QRect caption = boundsOf(plate, [](QRgb p) { return (p | 0xff000000u) == white; });
    QVERIFY(caption.left() <= captionLeftMax * s && caption.left() >= 6 * s);
    QVERIFY(caption.right() >= captionRightMin * s && caption.right() <= 154 * s);
    QVERIFY(qAbs(caption.center().x() - 79 * s) <= 3 * s);
    QVERIFY(qAbs(caption.center().y() - 19 * s) <= 3 * s);

    // Every pixel is either the green plate (red and blue low) or the plate blended
    // towards the white of the caption; the plate's green averages about 145.
    const QRect inside(QPoint(s, s), QPoint(158 * s - 1, 38 * s - 1));
    long long greenSum = 0;
    const int platePixels = count(plate, inside, [&greenSum](QRgb p) {
        const bool isPlate = qRed(p) <= 45 && qBlue(p) <= 45 && qGreen(p) >= 62;
        greenSum += isPlate ? qGreen(p) : 0;
        return isPlate;
    });
    const int captionPixels = count(plate, inside, [](QRgb p) {
        return qRed(p) > 45 && qRed(p) == qBlue(p) && qGreen(p) >= qRed(p);
    });
    QCOMPARE(platePixels + captionPixels, inside.width() * inside.height());
    QVERIFY(qAbs(greenSum / platePixels - 145) <= 15);
}

void PictureSetTest::bannerIsAboutAThirdTransparent()
{
    QFETCH(int, scale);
    const int s = scale;
    const QImage banner = picture("TitleBanner" + suffix(s));
    const int clear = count(banner, banner.rect(), [](QRgb p) { return qAlpha(p) == 0; });
    const double share = double(clear) / (532 * 106 * s * s);
    QVERIFY2(share > 0.25 && share < 0.42, qPrintable(QString::number(share)));
    // "Code" and "Pelmar" stand in their own boxes, ivory at their hearts.
    const auto ivory
        = [](QRgb p) { return isOpaque(p) && qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 150; };
    const auto box = [s](int left, int top, int right, int bottom) {
        return QRect(QPoint(left, top) * s, QPoint(right + 1, bottom + 1) * s - QPoint(1, 1));
    };
    QVERIFY(count(banner, box(1, 60, 130, 103), ivory) > 1000 * s * s);
    QVERIFY(count(banner, box(145, 21, 503, 103), ivory) > 6000 * s * s);
    QCOMPARE(count(banner, box(0, 0, 531, 19), ivory), 0);
}

void PictureSetTest::bottlesStandInsideTheirColumns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("lastColumn");
    addScaleColumn();

    // At 2x each span is doubled: the bottle covers the same part of its picture.
    const int spans[10][2] = {{55, 80}, {53, 84}, {52, 82}, {50, 82}, {52, 81},
                              {60, 83}, {47, 87}, {48, 82}, {49, 87}, {49, 87}};
    for (int s : {1, 2})
        for (int kind = 1; kind <= 10; ++kind)
            QTest::addRow("Bottle%d%s", kind, qPrintable(suffix(s)))
                << kind << spans[kind - 1][0] * s << spans[kind - 1][1] * s + s - 1 << s;
}

// The palette and the mug over a hole hide the left part of a bottle picture: the bottle
// keeps to its columns and stands 83-87 rows tall, with only window green around it.
void PictureSetTest::bottlesStandInsideTheirColumns()
{
    QFETCH(int, kind);
    QFETCH(int, firstColumn);
    QFETCH(int, lastColumn);
    QFETCH(int, scale);
    const int s = scale;

    const QImage bottle = picture(QStringLiteral("Bottle%1").arg(kind) + suffix(s));
    const QRect drawn = boundsOf(bottle, [](QRgb p) { return (p | 0xff000000u) != windowGreen; });
    QCOMPARE(drawn.left(), firstColumn);
    QCOMPARE(drawn.right(), lastColumn);
    QVERIFY2(drawn.top() >= 0 && drawn.top() < 5 * s, qPrintable(QString::number(drawn.top())));
    QVERIFY2(drawn.bottom() >= 85 * s, qPrintable(QString::number(drawn.bottom())));
    QVERIFY(drawn.height() >= 83 * s && drawn.height() <= 88 * s);
    // Not a flat cut-out: the bottle has light and shade, its grey levels spread wide.
    QList<int> greys;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
        for (int x = drawn.left(); x <= drawn.right(); ++x)
            if (rgbAt(bottle, x, y) != windowGreen)
                greys.append(qGray(bottle.pixel(x, y)));
    std::sort(greys.begin(), greys.end());
    QVERIFY(greys[greys.size() * 95 / 100] - greys[greys.size() * 5 / 100] > 80);
}

// Kind 8 wears a tall sky-blue paper label, kind 9 none: in the part of a hole no mug
// covers, one shows a broad field of sky blue and the other next to none.
void PictureSetTest::kindsEightAndNineDifferAtAGlance()
{
    QFETCH(int, scale);
    const int s = scale;
    const auto skyBlue
        = [](QRgb p) { return qBlue(p) > 190 && qBlue(p) > qRed(p) + 50 && qGreen(p) > 140; };
    const QRect uncovered(39 * s, 0, 49 * s, 88 * s);
    const int eight = count(picture("Bottle8" + suffix(s)), uncovered, skyBlue);
    const int nine = count(picture("Bottle9" + suffix(s)), uncovered, skyBlue);
    QVERIFY2(eight > 500 * s * s, qPrintable(QString::number(eight)));
    QVERIFY2(nine * 50 < eight, qPrintable(QString::number(nine)));
}

void PictureSetTest::mugsShareOneSilhouette()
{
    QFETCH(int, scale);
    const int s = scale;
    const QImage blank = picture("BlankMug" + suffix(s));
    const QImage silhouette = blank.createAlphaMask();
    for (const QString &name : mugNames)
        QCOMPARE(picture(name + suffix(s)).createAlphaMask(), silhouette);

    const int clear = count(blank, blank.rect(), [](QRgb p) { return qAlpha(p) == 0; });
    const double share = double(clear) / (55 * 57 * s * s);
    QVERIFY2(share > 0.33 && share < 0.47, qPrintable(QString::number(share)));

    // Handle on the left, rim across the top right, stem and foot below the bowl.
    const QRect handle = boundsOf(blank.copy(0, 0, 16 * s, 57 * s), isOpaque);
    QVERIFY(handle.left() == 0 && handle.top() >= 4 * s && handle.bottom() < 36 * s);
    const QRect rim = boundsOf(blank.copy(0, 0, 55 * s, 3 * s), isOpaque);
    QVERIFY(rim.left() < 18 * s && rim.right() == 55 * s - 1);
    const QRect foot = boundsOf(blank.copy(0, 46 * s, 55 * s, 11 * s), isOpaque);
    QVERIFY(foot.left() >= 24 * s && foot.right() < 49 * s);
    QCOMPARE(foot.bottom(), 11 * s - 1);
}

// Each 1x mug pixel is shown exactly where at least two of its four 2x pixels are: the 2x
// silhouette halves to the 1x one, so the board's mugs keep their outline at any ratio.
void PictureSetTest::denseMugSilhouetteHalvesToTheOneX()
{
    for (const QString &name : mugNames) {
        const QImage oneX = picture(name);
        const QImage twoX = picture(name + "@2x");
        for (int y = 0; y < oneX.height(); ++y)
            for (int x = 0; x < oneX.width(); ++x) {
                const int shown = count(twoX, QRect(2 * x, 2 * y, 2, 2), isOpaque);
                if ((shown >= 2) != isOpaque(oneX.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("%1 at (%2, %3)").arg(name).arg(x).arg(y)));
            }
    }
}

// A highlight on the very edge of the foot, blended with the board green below it, shows
// as a pale mint speck, and as a green one on the red mug.
void PictureSetTest::mugFeetShowNoMintSpecks()
{
    QFETCH(int, scale);
    const int s = scale;
    const auto mint = [](QRgb p) {
        return isOpaque(p) && qRed(p) > 110 && qBlue(p) > 110 && qGreen(p) > 200
            && qGreen(p) > qRed(p) + 50 && qGreen(p) > qBlue(p) + 50;
    };
    for (const QString &name : mugNames) {
        const QImage mug = picture(name + suffix(s));
        QVERIFY2(count(mug, QRect(0, 45 * s, 55 * s, 12 * s), mint) == 0, qPrintable(name));
    }
}

// The colour alone tells the verdict, and an unjudged row's blank mug must not pass for a
// judged one: all four mugs stay apart by a clear CIELAB distance for normal vision and
// for full protan, deutan and tritan vision.
void PictureSetTest::mugsStayApartForColourBlindPlayers()
{
    QFETCH(int, scale);
    const std::array<std::pair<const char *, Matrix>, 4> visions = {{
        {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        {"protan",
         {{{0.152286, 1.052583, -0.204868},
           {0.114503, 0.786281, 0.099216},
           {-0.003882, -0.048116, 1.051998}}}},
        {"deutan",
         {{{0.367322, 0.860646, -0.227968},
           {0.280085, 0.672501, 0.047413},
           {-0.011820, 0.042940, 0.968881}}}},
        {"tritan",
         {{{1.255528, -0.076749, -0.178779},
           {-0.078411, 0.930809, 0.147602},
           {0.004733, 0.691367, 0.303900}}}},
    }};
    std::array<Vector, 4> colours;
    for (int i = 0; i < 4; ++i)
        colours[i] = meanLinearColour(picture(mugNames[i] + suffix(scale)));

    double smallest = 1e9;
    QString closest;
    for (const auto &[vision, matrix] : visions)
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                const Vector la = lab(seenThrough(matrix, colours[a]));
                const Vector lb = lab(seenThrough(matrix, colours[b]));
                const double distance = qSqrt(qPow(la[0] - lb[0], 2) + qPow(la[1] - lb[1], 2)
                                              + qPow(la[2] - lb[2], 2));
                if (distance < smallest) {
                    smallest = distance;
                    closest = QStringLiteral("%1 vs %2, %3").arg(mugNames[a], mugNames[b], vision);
                }
            }
    qInfo("smallest distance %.1f (%s)", smallest, qPrintable(closest));
    QVERIFY2(smallest >= 20, qPrintable(closest));
}

void PictureSetTest::okButtonShowsGroundAroundTheBottle()
{
    QFETCH(int, scale);
    const int s = scale;
    const QImage ok = picture("OkButton" + suffix(s));
    const auto area = [s](int left, int top, int width, int height) {
        return QRect(left * s, top * s, width * s, height * s);
    };
    QVERIFY(allAre(ok, area(0, 0, 106, 4), windowGreen));
    QVERIFY(allAre(ok, area(0, 63, 106, 4), windowGreen));
    QVERIFY(allAre(ok, area(0, 0, 3, 67), windowGreen));
    for (const QPoint &corner : {QPoint(3, 4), QPoint(105, 4), QPoint(3, 62), QPoint(105, 62)})
        QVERIFY(allAre(ok, area(corner.x(), corner.y(), 1, 1), windowGreen));

    // The caption is the only pure white; the label's script is an off-white print.
    const QRect caption = boundsOf(ok, [](QRgb p) { return (p | 0xff000000u) == white; });
    QVERIFY2(area(36, 22, 44, 21).contains(caption),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(caption.x())
                            .arg(caption.y())
                            .arg(caption.width())
                            .arg(caption.height())));
    QVERIFY(caption.width() >= 36 * s && caption.height() >= 15 * s);
    // The bottle is dark blue glass.
    const auto glass
        = [](QRgb p) { return qBlue(p) > qRed(p) + 20 && qBlue(p) >= qGreen(p) && qGray(p) < 140; };
    QVERIFY(count(ok, area(3, 4, 100, 59), glass) > 100 * 59 * 2 / 5 * s * s);

    // It reads as a bottle: a neck at the left, much narrower than the body at the right.
    const auto heightOfBottle = [&ok](int x) {
        return boundsOf(ok.copy(x, 0, 1, ok.height()),
                        [](QRgb p) { return (p | 0xff000000u) != windowGreen; })
            .height();
    };
    QVERIFY(heightOfBottle(10 * s) < 30 * s);
    QVERIFY(heightOfBottle(90 * s) >= 57 * s);

    // Its rightmost 10 px lie under the board's viewport: nothing but plain glass there,
    // neither the light script nor the gold band.
    const auto light = [](QRgb p) { return qGray(p) > 170; };
    const auto gold = [](QRgb p) { return qRed(p) > 150 && qGreen(p) > 110 && qBlue(p) < 90; };
    QCOMPARE(count(ok, area(96, 4, 10, 59), light), 0);
    QCOMPARE(count(ok, area(96, 4, 10, 59), gold), 0);
    QVERIFY(count(ok, area(60, 4, 30, 59), gold) > 40 * s * s);
    const auto script
        = [](QRgb p) { return qGray(p) > 180 && qBlue(p) > 150 && (p | 0xff000000u) != white; };
    QVERIFY(count(ok, area(80, 4, 16, 59), script) > 3 * s * s);
}

void PictureSetTest::photoIsABaselineFullResolutionJpeg()
{
    QFETCH(int, scale);
    const int s = scale;
    const JpegFrame frame = jpegFrame(resourceBytes("AboutPhoto" + suffix(s)));
    QVERIFY(frame.baseline);
    QVERIFY(!frame.progressive);
    QCOMPARE(QSize(frame.width, frame.height), QSize(642, 432) * s);
    QCOMPARE(frame.samplingFactors, QList<int>({0x11, 0x11, 0x11}));

    // The About window's header and credit stand on the photo's plain white top-left.
    const QImage photo = picture("AboutPhoto" + suffix(s));
    const int nearWhite = count(photo, QRect(0, 0, 220 * s, 115 * s), [](QRgb p) {
        return qRed(p) >= 250 && qGreen(p) >= 250 && qBlue(p) >= 250;
    });
    QCOMPARE(nearWhite, 220 * 115 * s * s);
}

void PictureSetTest::iconHoldsTheMugAtThreeSizes()
{
    const QByteArray ico = resourceBytes("AppIcon");
    QCOMPARE(le16(ico, 2), quint16(1));
    QCOMPARE(le16(ico, 4), quint16(3));
    const int sizes[] = {16, 32, 48};
    const quint32 dataBytes[] = {872, 3240, 7336};
    for (int i = 0; i < 3; ++i) {
        const int entry = 6 + 16 * i;
        QCOMPARE(int(quint8(ico[entry])), sizes[i]);
        QCOMPARE(le16(ico, entry + 4), quint16(1)); // planes
        QCOMPARE(le16(ico, entry + 6), quint16(24)); // bits per pixel
        QCOMPARE(le32(ico, entry + 8), dataBytes[i]);
        const int image = int(le32(ico, entry + 12));
        QCOMPARE(le32(ico, image), quint32(40));
        QCOMPARE(le16(ico, image + 14), quint16(24));
        // The colour and mask decoded here are the images the desktop install uses.
        const QImage decoded = icoImage(ico, image, sizes[i]);
        QCOMPARE(qAlpha(decoded.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(decoded.pixel(sizes[i] - 1, sizes[i] - 1)), 0);
        QCOMPARE(qAlpha(decoded.pixel(sizes[i] / 2, sizes[i] / 3)), 255);
        const QImage png(QStringLiteral(ICONS_DIR "/AppIcon%1.png").arg(sizes[i]));
        QCOMPARE(png.convertToFormat(QImage::Format_ARGB32), decoded);
    }
    const QList<QSize> available = Pictures::appIcon().availableSizes();
    for (int size : sizes)
        QVERIFY(available.contains(QSize(size, size)));
}

// The desktop's 64 to 512 px icon images, the page's 192 and 512 px ones among them, are made
// from their own renders of the mug, one bit of transparency as the small ones, and the
// executable carries none of them.
void PictureSetTest::desktopIconImagesStayOutOfTheExecutable()
{
    for (int size : {64, 128, 192, 256, 512}) {
        QVERIFY(!QFile::exists(QStringLiteral(":/icons/AppIcon%1").arg(size)));
        const QImage icon = QImage(QStringLiteral(ICONS_DIR "/AppIcon%1.png").arg(size))
                                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(size, size));
        const QRect all = icon.rect();
        const int clear = count(icon, all, [](QRgb p) { return qAlpha(p) == 0; });
        QCOMPARE(clear + count(icon, all, isOpaque), size * size);
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 3)), 255);
    }
}

QTEST_MAIN(PictureSetTest)
#include "tst_pictures.moc"
