// Code Pelmar: checks of the committed pictures: sizes, grounds, transparency and where
// the art stands inside each picture, so that overlapping controls never hide it.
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
    return Pictures::pixmap(name).toImage();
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

bool isOpaque(QRgb p) { return qAlpha(p) == 255; }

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
    Vector sum{};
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
    Vector out{};
    for (int i = 0; i < 3; ++i)
        out[i] = qBound(0.0, m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 1.0);
    return out;
}

// --- Binary formats ----------------------------------------------------------------------

quint16 le16(const QByteArray &b, int at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

quint32 le32(const QByteArray &b, int at)
{
    return le16(b, at) | quint32(le16(b, at + 2)) << 16;
}

struct JpegFrame {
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
            image.setPixel(x, y, clear ? 0u
                                       : qRgb(quint8(ico[at + 2]), quint8(ico[at + 1]),
                                              quint8(ico[at])));
        }
    }
    return image;
}

const QStringList mugNames = {"BlankMug", "WrongMug", "RightMug", "ElsewhereMug"};

} // namespace

class PictureSetTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureHasItsSizeAndKind_data();
    void everyPictureHasItsSizeAndKind();
    void unknownNameGivesNoPicture();
    void emptyHoleIsPlainWindowGreen();
    void arrowIsAnOutlinedTriangleAndItsMirror();
    void platesHaveTheirFrameAndWhiteCaption_data();
    void platesHaveTheirFrameAndWhiteCaption();
    void bannerIsAboutAThirdTransparent();
    void bottlesStandInsideTheirColumns_data();
    void bottlesStandInsideTheirColumns();
    void mugsShareOneSilhouette();
    void verdictMugsStayApartForColourBlindPlayers();
    void okButtonShowsGroundAroundTheBottle();
    void photoIsABaselineFullResolutionJpeg();
    void iconHoldsTheMugAtThreeSizes();
};

void PictureSetTest::everyPictureHasItsSizeAndKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");

    QTest::newRow("EmptyHole") << "EmptyHole" << QSize(40, 40) << false;
    for (const QString &mug : mugNames)
        QTest::newRow(qPrintable(mug)) << mug << QSize(55, 57) << true;
    for (int kind = 1; kind <= 10; ++kind) {
        const QString name = QStringLiteral("Bottle%1").arg(kind);
        QTest::newRow(qPrintable(name)) << name << QSize(88, 88) << false;
    }
    QTest::newRow("ArrowUp") << "ArrowUp" << QSize(40, 40) << false;
    QTest::newRow("ArrowDown") << "ArrowDown" << QSize(40, 40) << false;
    for (const char *plate : {"NewGameButton", "MoveCorrectButton", "MainMenuButton",
                              "PlayButton", "ExitButton", "HelpButton"})
        QTest::newRow(plate) << plate << QSize(160, 40) << false;
    QTest::newRow("OkButton") << "OkButton" << QSize(106, 67) << false;
    QTest::newRow("TitleBanner") << "TitleBanner" << QSize(532, 106) << true;
    QTest::newRow("AboutPhoto") << "AboutPhoto" << QSize(642, 432) << false;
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
    QVERIFY(Pictures::pixmap("Bottle11").isNull());
}

void PictureSetTest::emptyHoleIsPlainWindowGreen()
{
    const QImage hole = picture("EmptyHole");
    QVERIFY(allAre(hole, hole.rect(), windowGreen));
}

void PictureSetTest::arrowIsAnOutlinedTriangleAndItsMirror()
{
    const QImage up = picture("ArrowUp");
    const QRgb outline = windowGreen;
    const QRgb fill = qRgb(0, 255, 0);

    for (const QRect &border : {QRect(0, 0, 40, 1), QRect(0, 39, 40, 1), QRect(0, 0, 1, 40),
                                QRect(39, 0, 1, 40)})
        QVERIFY(allAre(up, border, boardGreen));
    QCOMPARE(boundsOf(up, [](QRgb p) { return (p | 0xff000000u) == windowGreen; }),
             QRect(QPoint(1, 1), QPoint(38, 38)));
    QVERIFY(allAre(up, QRect(QPoint(19, 1), QPoint(20, 1)), outline));
    QVERIFY(allAre(up, QRect(QPoint(1, 38), QPoint(38, 38)), outline));
    for (const QPoint &baseEnd : {QPoint(1, 37), QPoint(38, 37)})
        QCOMPARE(rgbAt(up, baseEnd.x(), baseEnd.y()), outline);
    QCOMPARE(up, up.mirrored(true, false));

    for (int y = 1; y < 39; ++y)
        for (int x = 1; x < 39; ++x) {
            const QRgb p = rgbAt(up, x, y);
            QVERIFY2(p == boardGreen || p == outline || p == fill, "a colour of its own");
            if (p != fill)
                continue;
            // The fill keeps a gap of ground from the outline all round.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    QVERIFY(rgbAt(up, x + dx, y + dy) != outline);
        }
    QVERIFY(count(up, up.rect(), [fill](QRgb p) { return (p | 0xff000000u) == fill; }) > 300);

    QCOMPARE(picture("ArrowDown"), up.mirrored(false, true));
}

void PictureSetTest::platesHaveTheirFrameAndWhiteCaption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("captionLeftMax");
    QTest::addColumn<int>("captionRightMin");

    // Where the caption must reach at least: the long caption spans nearly the whole plate.
    QTest::newRow("New game") << "NewGameButton" << 40 << 118;
    QTest::newRow("Move correct pieces") << "MoveCorrectButton" << 9 << 150;
    QTest::newRow("Main menu") << "MainMenuButton" << 40 << 118;
    QTest::newRow("Play") << "PlayButton" << 64 << 94;
    QTest::newRow("Exit") << "ExitButton" << 64 << 94;
    QTest::newRow("Help") << "HelpButton" << 64 << 94;
}

void PictureSetTest::platesHaveTheirFrameAndWhiteCaption()
{
    QFETCH(QString, name);
    QFETCH(int, captionLeftMax);
    QFETCH(int, captionRightMin);

    const QImage plate = picture(name);
    QVERIFY(allAre(plate, QRect(0, 0, 160, 1), windowGreen));
    QVERIFY(allAre(plate, QRect(0, 0, 1, 40), windowGreen));
    QVERIFY(allAre(plate, QRect(0, 38, 160, 2), windowGreen));
    QVERIFY(allAre(plate, QRect(158, 0, 2, 40), windowGreen));
    for (const QPoint &corner : {QPoint(1, 1), QPoint(157, 1), QPoint(1, 37), QPoint(157, 37)})
        QCOMPARE(rgbAt(plate, corner.x(), corner.y()), windowGreen);

    const QRect caption = boundsOf(plate, [](QRgb p) { return (p | 0xff000000u) == white; });
    QVERIFY(caption.left() <= captionLeftMax && caption.left() >= 6);
    QVERIFY(caption.right() >= captionRightMin && caption.right() <= 153);
    QVERIFY(qAbs(caption.center().x() - 79) <= 3);
    QVERIFY(qAbs(caption.center().y() - 19) <= 3);

    // Every pixel is either the green plate (red and blue low) or the plate blended
    // towards the white of the caption; the plate's green averages about 145.
    const QRect inside(QPoint(1, 1), QPoint(157, 37));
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
    const QImage banner = picture("TitleBanner");
    const int clear = count(banner, banner.rect(), [](QRgb p) { return qAlpha(p) == 0; });
    const double share = double(clear) / (532 * 106);
    QVERIFY2(share > 0.25 && share < 0.42, qPrintable(QString::number(share)));
    // "Code" and "Pelmar" stand in their own boxes, ivory at their hearts.
    const auto ivory = [](QRgb p) {
        return isOpaque(p) && qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 150;
    };
    QVERIFY(count(banner, QRect(QPoint(1, 60), QPoint(130, 103)), ivory) > 1000);
    QVERIFY(count(banner, QRect(QPoint(145, 21), QPoint(503, 103)), ivory) > 6000);
    QCOMPARE(count(banner, QRect(QPoint(0, 0), QPoint(531, 19)), ivory), 0);
}

void PictureSetTest::bottlesStandInsideTheirColumns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("lastColumn");

    const int spans[10][2] = {{55, 80}, {53, 84}, {52, 82}, {50, 82}, {52, 81},
                              {60, 83}, {47, 87}, {48, 82}, {49, 87}, {49, 87}};
    for (int kind = 1; kind <= 10; ++kind)
        QTest::addRow("Bottle%d", kind) << kind << spans[kind - 1][0] << spans[kind - 1][1];
}

// The palette and the mug over a hole hide the left part of a bottle picture: the bottle
// keeps to its columns and stands 83-87 rows tall, with only window green around it.
void PictureSetTest::bottlesStandInsideTheirColumns()
{
    QFETCH(int, kind);
    QFETCH(int, firstColumn);
    QFETCH(int, lastColumn);

    const QImage bottle = picture(QStringLiteral("Bottle%1").arg(kind));
    const QRect drawn = boundsOf(bottle, [](QRgb p) { return (p | 0xff000000u) != windowGreen; });
    QCOMPARE(drawn.left(), firstColumn);
    QCOMPARE(drawn.right(), lastColumn);
    QVERIFY2(drawn.top() >= 0 && drawn.top() <= 4, qPrintable(QString::number(drawn.top())));
    QVERIFY2(drawn.bottom() >= 85, qPrintable(QString::number(drawn.bottom())));
    QVERIFY(drawn.height() >= 83 && drawn.height() <= 87);
    // Not a flat cut-out: the bottle has light and shade, its grey levels spread wide.
    QList<int> greys;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
        for (int x = drawn.left(); x <= drawn.right(); ++x)
            if (rgbAt(bottle, x, y) != windowGreen)
                greys.append(qGray(bottle.pixel(x, y)));
    std::sort(greys.begin(), greys.end());
    QVERIFY(greys[greys.size() * 95 / 100] - greys[greys.size() * 5 / 100] > 80);
}

void PictureSetTest::mugsShareOneSilhouette()
{
    const QImage blank = picture("BlankMug");
    const QImage silhouette = blank.createAlphaMask();
    for (const QString &name : mugNames)
        QCOMPARE(picture(name).createAlphaMask(), silhouette);

    const int clear = count(blank, blank.rect(), [](QRgb p) { return qAlpha(p) == 0; });
    const double share = double(clear) / (55 * 57);
    QVERIFY2(share > 0.33 && share < 0.47, qPrintable(QString::number(share)));

    // Handle on the left, rim across the top right, stem and foot below the bowl.
    const QRect handle = boundsOf(blank.copy(0, 0, 16, 57), isOpaque);
    QVERIFY(handle.left() == 0 && handle.top() >= 4 && handle.bottom() <= 35);
    const QRect rim = boundsOf(blank.copy(0, 0, 55, 3), isOpaque);
    QVERIFY(rim.left() <= 17 && rim.right() == 54);
    const QRect foot = boundsOf(blank.copy(0, 46, 55, 11), isOpaque);
    QVERIFY(foot.left() >= 24 && foot.right() <= 48);
    QCOMPARE(foot.bottom(), 10);
}

// The colour alone tells the verdict: the three verdict mugs' colours stay apart by a
// clear CIELAB distance for normal vision and for full protan, deutan and tritan vision.
void PictureSetTest::verdictMugsStayApartForColourBlindPlayers()
{
    const std::array<std::pair<const char *, Matrix>, 4> visions = {{
        {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        {"protan", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216},
                     {-0.003882, -0.048116, 1.051998}}}},
        {"deutan", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413},
                     {-0.011820, 0.042940, 0.968881}}}},
        {"tritan", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602},
                     {0.004733, 0.691367, 0.303900}}}},
    }};
    const QStringList verdicts = {"WrongMug", "RightMug", "ElsewhereMug"};
    std::array<Vector, 3> colours;
    for (int i = 0; i < 3; ++i)
        colours[i] = meanLinearColour(picture(verdicts[i]));

    double smallest = 1e9;
    QString closest;
    for (const auto &[vision, matrix] : visions)
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b) {
                const Vector la = lab(seenThrough(matrix, colours[a]));
                const Vector lb = lab(seenThrough(matrix, colours[b]));
                const double distance = qSqrt(qPow(la[0] - lb[0], 2) + qPow(la[1] - lb[1], 2)
                                              + qPow(la[2] - lb[2], 2));
                if (distance < smallest) {
                    smallest = distance;
                    closest = QStringLiteral("%1 vs %2, %3").arg(verdicts[a], verdicts[b], vision);
                }
            }
    qInfo("smallest distance %.1f (%s)", smallest, qPrintable(closest));
    QVERIFY2(smallest >= 20, qPrintable(closest));
}

void PictureSetTest::okButtonShowsGroundAroundTheBottle()
{
    const QImage ok = picture("OkButton");
    QVERIFY(allAre(ok, QRect(0, 0, 106, 4), windowGreen));
    QVERIFY(allAre(ok, QRect(0, 63, 106, 4), windowGreen));
    QVERIFY(allAre(ok, QRect(0, 0, 3, 67), windowGreen));
    for (const QPoint &corner : {QPoint(3, 4), QPoint(105, 4), QPoint(3, 62), QPoint(105, 62)})
        QCOMPARE(rgbAt(ok, corner.x(), corner.y()), windowGreen);

    // The caption is the only pure white; the label's script is an off-white print.
    const QRect caption = boundsOf(ok, [](QRgb p) { return (p | 0xff000000u) == white; });
    QVERIFY2(QRect(QPoint(36, 22), QPoint(79, 42)).contains(caption),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(caption.x()).arg(caption.y())
                            .arg(caption.width()).arg(caption.height())));
    QVERIFY(caption.width() >= 36 && caption.height() >= 15);
    // The bottle is dark blue glass.
    const int blue = count(ok, QRect(3, 4, 100, 59), [](QRgb p) {
        return qBlue(p) > qRed(p) + 20 && qBlue(p) >= qGreen(p) && qGray(p) < 140;
    });
    QVERIFY(blue > 100 * 59 / 2);
}

void PictureSetTest::photoIsABaselineFullResolutionJpeg()
{
    const JpegFrame frame = jpegFrame(resourceBytes("AboutPhoto"));
    QVERIFY(frame.baseline);
    QVERIFY(!frame.progressive);
    QCOMPARE(QSize(frame.width, frame.height), QSize(642, 432));
    QCOMPARE(frame.samplingFactors, QList<int>({0x11, 0x11, 0x11}));

    // The About window's header and credit stand on the photo's plain white top-left.
    const QImage photo = picture("AboutPhoto");
    const int nearWhite = count(photo, QRect(0, 0, 220, 115), [](QRgb p) {
        return qRed(p) >= 250 && qGreen(p) >= 250 && qBlue(p) >= 250;
    });
    QCOMPARE(nearWhite, 220 * 115);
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
        QCOMPARE(le16(ico, entry + 4), quint16(1));  // planes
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

QTEST_MAIN(PictureSetTest)
#include "tst_pictures.moc"
