#include "pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

using images::Picture;

namespace {

// Colours the pictures must show, judged on the mean of a few pixels so that
// the wheel's dithering and the icon's compression average out.
enum class Tone { White, Green, ClothGreen, Red, Black, Chrome, Wood, LightWood, DarkBrown };

struct Mean {
    double red = 0;
    double green = 0;
    double blue = 0;
};

Mean meanAround(const QImage &image, int x, int y, int radius)
{
    Mean mean;
    int count = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QRgb rgb = image.pixel(x + dx, y + dy);
            mean.red += qRed(rgb);
            mean.green += qGreen(rgb);
            mean.blue += qBlue(rgb);
            ++count;
        }
    }
    return {mean.red / count, mean.green / count, mean.blue / count};
}

bool shows(Tone tone, const Mean &c)
{
    const double high = std::max({c.red, c.green, c.blue});
    const double low = std::min({c.red, c.green, c.blue});
    switch (tone) {
    case Tone::White:
        return low >= 200;
    case Tone::Green:
        return c.green >= 90 && c.green >= c.red + 50 && c.green >= c.blue + 30;
    case Tone::ClothGreen:
        return c.green >= c.red + 20 && c.green >= c.blue && high <= 110;
    case Tone::Red:
        return c.red >= 90 && c.red >= c.green + 50 && c.red >= c.blue + 50;
    case Tone::Black: // lacquer may shine a little, but stays grey
        return high <= 80 && high - low <= 30;
    case Tone::Chrome:
        return low >= 90 && high - low <= 40;
    case Tone::Wood: // orange-brown: red over green over blue
        return c.red >= 90 && c.red >= c.green + 30 && c.green >= c.blue + 10;
    case Tone::LightWood: // a warm tone much lighter than the wood
        return c.red >= 220 && c.green >= 160 && c.red >= c.blue + 40;
    case Tone::DarkBrown:
        return high <= 90 && c.red >= c.blue + 15 && c.red >= c.green && c.green >= c.blue;
    }
    return false;
}

// Reads a GIF held in memory with giflib.
struct GifSource {
    QByteArray bytes;
    qsizetype position = 0;
};

int readGif(GifFileType *gif, GifByteType *buffer, int length)
{
    auto *source = static_cast<GifSource *>(gif->UserData);
    const int n = int(std::min<qsizetype>(length, source->bytes.size() - source->position));
    std::copy_n(source->bytes.constData() + source->position, n, buffer);
    source->position += n;
    return n;
}

struct GifCloser {
    void operator()(GifFileType *gif) const { DGifCloseFile(gif, nullptr); }
};

} // namespace

Q_DECLARE_METATYPE(Picture)
Q_DECLARE_METATYPE(Tone)

class PhotosTest : public QObject
{
    Q_OBJECT

private slots:
    void wheelIsOneOpaqueNonInterlacedGifFrameWith256Colours();
    void wheelUsesSixtyOneColoursOfTheCube();
    void landmarkShowsItsColour_data();
    void landmarkShowsItsColour();
    void wheelPocketsAlternateRedAndBlackBetweenTheZeros();
    void exitDoorIsFullColourJpeg();
    void exitSignHasRedLettersOnWhite();
};

// The wheel is a GIF: one frame of 270 x 189, not interlaced, a global
// colour table of 256 entries and no transparent colour.
void PhotosTest::wheelIsOneOpaqueNonInterlacedGifFrameWith256Colours()
{
    GifSource source{images::pictureFile(Picture::RouletteWheel)};
    const QByteArray version = source.bytes.left(6);
    QVERIFY2(version == "GIF89a" || version == "GIF87a", version.constData());

    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, readGif, &error));
    QVERIFY(gif);
    QCOMPARE(DGifSlurp(gif.get()), GIF_OK);
    QCOMPARE(gif->SWidth, 270);
    QCOMPARE(gif->SHeight, 189);
    QVERIFY(gif->SColorMap);
    QCOMPARE(gif->SColorMap->ColorCount, 256);
    QCOMPARE(gif->ImageCount, 1);
    const SavedImage &frame = gif->SavedImages[0];
    QCOMPARE(frame.ImageDesc.Width, 270);
    QCOMPARE(frame.ImageDesc.Height, 189);
    QVERIFY(!frame.ImageDesc.Interlace);
    QVERIFY(!frame.ImageDesc.ColorMap);
    for (int i = 0; i < frame.ExtensionBlockCount; ++i) {
        const ExtensionBlock &block = frame.ExtensionBlocks[i];
        GraphicsControlBlock control;
        if (block.Function == GRAPHICS_EXT_FUNC_CODE) {
            QCOMPARE(DGifExtensionToGCB(block.ByteCount, block.Bytes, &control), GIF_OK);
            QCOMPARE(control.TransparentColor, NO_TRANSPARENT_COLOR);
        }
    }
}

// Every pixel is opaque and one of the 6 x 6 x 6 cube colours (channels
// 0, 51, ..., 255), and 61 different colours are used.
void PhotosTest::wheelUsesSixtyOneColoursOfTheCube()
{
    const QImage wheel = images::pictureImage(Picture::RouletteWheel);
    QCOMPARE(wheel.size(), QSize(270, 189));
    QSet<QRgb> colours;
    for (int y = 0; y < wheel.height(); ++y) {
        for (int x = 0; x < wheel.width(); ++x) {
            const QRgb rgb = wheel.pixel(x, y);
            QCOMPARE(qAlpha(rgb), 255);
            QVERIFY2(qRed(rgb) % 51 == 0 && qGreen(rgb) % 51 == 0 && qBlue(rgb) % 51 == 0,
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            colours.insert(rgb);
        }
    }
    QCOMPARE(colours.size(), 61);
}

void PhotosTest::landmarkShowsItsColour_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("radius");
    QTest::addColumn<Tone>("tone");

    const Picture wheel = Picture::RouletteWheel;
    QTest::newRow("wheel: green zero pocket at the left") << wheel << QPoint(30, 127) << 2 << Tone::Green;
    QTest::newRow("wheel: green zero pocket at the right") << wheel << QPoint(207, 90) << 2 << Tone::Green;
    QTest::newRow("wheel: white ball at the lower left") << wheel << QPoint(71, 166) << 1 << Tone::White;
    QTest::newRow("wheel: chrome turret cup") << wheel << QPoint(125, 95) << 2 << Tone::Chrome;
    QTest::newRow("wheel: cloth in the top right corner") << wheel << QPoint(262, 8) << 3 << Tone::ClothGreen;
    QTest::newRow("wheel: cloth right of x 235") << wheel << QPoint(243, 30) << 3 << Tone::ClothGreen;
    QTest::newRow("wheel: cloth above y 60") << wheel << QPoint(264, 52) << 3 << Tone::ClothGreen;
    QTest::newRow("wheel: wood at the top left") << wheel << QPoint(12, 20) << 3 << Tone::Wood;
    QTest::newRow("wheel: bowl above the ring") << wheel << QPoint(120, 12) << 3 << Tone::Wood;
    QTest::newRow("wheel: bowl at the lower right") << wheel << QPoint(245, 160) << 3 << Tone::Wood;
    QTest::newRow("wheel: rim below the cloth") << wheel << QPoint(264, 120) << 3 << Tone::Wood;
    QTest::newRow("wheel: wood below the turret") << wheel << QPoint(125, 135) << 3 << Tone::Wood;

    const Picture door = Picture::ExitDoor;
    QTest::newRow("door: white top left corner") << door << QPoint(1, 1) << 1 << Tone::White;
    QTest::newRow("door: white top right corner") << door << QPoint(36, 1) << 1 << Tone::White;
    QTest::newRow("door: white bottom left corner") << door << QPoint(1, 38) << 1 << Tone::White;
    QTest::newRow("door: white bottom right corner") << door << QPoint(36, 38) << 1 << Tone::White;
    QTest::newRow("door: green arrow at the left edge") << door << QPoint(2, 17) << 1 << Tone::Green;
    QTest::newRow("door: green arrow head") << door << QPoint(10, 17) << 1 << Tone::Green;
    QTest::newRow("door: dark doorway above the arrow") << door << QPoint(13, 6) << 1 << Tone::DarkBrown;
    QTest::newRow("door: dark doorway below the arrow") << door << QPoint(13, 30) << 1 << Tone::DarkBrown;
    QTest::newRow("door: leaf beside the knob") << door << QPoint(28, 21) << 1 << Tone::Wood;
    QTest::newRow("door: leaf near the bottom") << door << QPoint(30, 36) << 1 << Tone::Wood;
    QTest::newRow("door: lighter knob") << door << QPoint(21, 21) << 0 << Tone::LightWood;
}

// Each landmark of a picture shows its colour at its place, as decoded
// from the embedded file.
void PhotosTest::landmarkShowsItsColour()
{
    QFETCH(Picture, picture);
    QFETCH(QPoint, at);
    QFETCH(int, radius);
    QFETCH(Tone, tone);
    const Mean mean = meanAround(images::pictureImage(picture), at.x(), at.y(), radius);
    QVERIFY2(shows(tone, mean),
             qPrintable(QStringLiteral("mean (%1, %2, %3)").arg(mean.red).arg(mean.green).arg(mean.blue)));
}

// Along the ring's upper arc, from the green pocket at the left to the one
// at the right, short red and black pockets alternate.
void PhotosTest::wheelPocketsAlternateRedAndBlackBetweenTheZeros()
{
    const QImage wheel = images::pictureImage(Picture::RouletteWheel);
    // An oval through both zero pockets, its highest point near y 38, in
    // the middle of the ring's top.
    const QPointF left(30, 127);
    const QPointF right(207, 90);
    const QPointF centre = (left + right) / 2;
    const QPointF along = (right - left) / 2;
    const QPointF up = QPointF(along.y(), -along.x()) / std::hypot(along.x(), along.y());
    const double rise = (centre.y() - 38) / -up.y();

    QList<Tone> runs;
    int longest = 0;
    int length = 0;
    const int steps = 600;
    for (int i = 0; i <= steps; ++i) {
        const double t = std::numbers::pi * (1 - double(i) / steps);
        const QPointF p = centre + along * std::cos(t) + up * (rise * std::sin(t));
        const Mean mean = meanAround(wheel, qRound(p.x()), qRound(p.y()), 1);
        const bool red = shows(Tone::Red, mean);
        if (!red && !shows(Tone::Black, mean))
            continue; // a fret, a number or the zero pocket
        const Tone tone = red ? Tone::Red : Tone::Black;
        if (runs.isEmpty() || runs.last() != tone) {
            runs.append(tone);
            length = 0;
        }
        longest = std::max(longest, ++length);
    }
    QVERIFY2(runs.size() >= 14, qPrintable(QString::number(runs.size())));
    QVERIFY2(longest <= steps / 10, qPrintable(QString::number(longest)));
}

// The exit icon is a JPEG of 38 x 40 in full colour, with no transparency.
void PhotosTest::exitDoorIsFullColourJpeg()
{
    QByteArray bytes = images::pictureFile(Picture::ExitDoor);
    QVERIFY(bytes.startsWith("\xff\xd8\xff"));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage door = reader.read();
    QCOMPARE(door.size(), QSize(38, 40));
    QVERIFY(!door.hasAlphaChannel());
    QVERIFY(!door.isGrayscale());
}

// The small white sign near the top of the leaf (x 19..34, y 4..14) carries
// red letters: it shows both white and red pixels.
void PhotosTest::exitSignHasRedLettersOnWhite()
{
    const QImage door = images::pictureImage(Picture::ExitDoor);
    int red = 0;
    int white = 0;
    for (int y = 4; y <= 14; ++y) {
        for (int x = 19; x <= 34; ++x) {
            const Mean pixel = meanAround(door, x, y, 0);
            red += shows(Tone::Red, pixel);
            white += shows(Tone::White, pixel);
        }
    }
    QVERIFY2(red >= 25, qPrintable(QString::number(red)));
    QVERIFY2(white >= 60, qPrintable(QString::number(white)));
}


QTEST_GUILESS_MAIN(PhotosTest)
#include "tst_photos.moc"
