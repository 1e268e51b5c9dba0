#include "catalogue.h"
#include "pictures.h"

#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

using images::Picture;

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);
const QRgb cyan = qRgb(0, 255, 255);

QRect box(int left, int right, int top, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

struct Spinner
{
    Picture picture;
    QRect outline;
    QList<QRect> digits; // digit k at index k - 1
    QList<double> areas; // percent of the inside, sector k at index k - 1
};

const Spinner spinnerI{
    Picture::SpinnerI,
    box(0, 130, 0, 122),
    {box(38, 40, 26, 35), box(83, 88, 27, 36), box(84, 88, 81, 90), box(36, 42, 82, 91)},
    {25.5, 26.6, 24.4, 23.5},
};

const Spinner spinnerII{
    Picture::SpinnerII,
    box(0, 131, 0, 121),
    {box(20, 22, 55, 64), box(55, 60, 17, 26), box(96, 100, 38, 47), box(91, 97, 77, 86), box(53, 58, 85, 94)},
    {19.0, 20.6, 20.6, 20.8, 19.1},
};

const Spinner &spinner(int which)
{
    return which == 1 ? spinnerI : spinnerII;
}

Picture resultPicture(int which, int k)
{
    return which == 1 ? images::spinnerIResult(k) : images::spinnerIIResult(k);
}

// Pixels of one image, one flag each.
class Region
{
public:
    explicit Region(QSize size)
        : m_width(size.width())
        , m_bits(size.width() * size.height())
    {
    }
    bool contains(QPoint p) const { return m_bits[p.y() * m_width + p.x()]; }
    void insert(QPoint p) { m_bits[p.y() * m_width + p.x()] = true; }
    qsizetype count() const { return std::count(m_bits.begin(), m_bits.end(), true); }

private:
    int m_width = 0;
    std::vector<bool> m_bits;
};

// A four-way fill from seed through the pixels that pass.
template<typename Passes>
Region fillFrom(const QImage &image, QPoint seed, Passes passes)
{
    Region region(image.size());
    std::vector<QPoint> pending{seed};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        if (!image.rect().contains(p) || region.contains(p) || !passes(p, image.pixel(p)))
            continue;
        region.insert(p);
        pending.insert(pending.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    return region;
}

// Sector k: its white pixels and, counted with it, the digits in it.
Region sectorOf(const QImage &plain, const Spinner &s, int k)
{
    return fillFrom(plain, s.digits[k - 1].topLeft(), [&s](QPoint p, QRgb colour) {
        return colour == white || std::any_of(s.digits.begin(), s.digits.end(), [p](const QRect &d) { return d.contains(p); });
    });
}

bool onlyColours(const QImage &image, const QList<QRgb> &allowed)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!allowed.contains(image.pixel(x, y)))
                return false;
        }
    }
    return true;
}

QRect blackBounds(const QImage &image, const QRect &within)
{
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (image.pixel(x, y) == black)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// A little-endian header field of 2 or 4 bytes.
quint32 field(const QByteArray &file, int offset, int size)
{
    const auto *data = reinterpret_cast<const uchar *>(file.constData()) + offset;
    return size == 2 ? qFromLittleEndian<quint16>(data) : qFromLittleEndian<quint32>(data);
}

} // namespace

class TestSpinners : public QObject
{
    Q_OBJECT

private slots:
    void filesAreUncompressedBottomUp24BitBmp_data();
    void filesAreUncompressedBottomUp24BitBmp();
    void plainDrawingsAreBlackOnWhiteWithinTheirOutline();
    void spinnerIDividersCrossBelowLeftOfCentre();
    void spinnerIIRadiiRunFromHubToOutline();
    void digitsFillTheirBoxesWithThinStrokes_data();
    void digitsFillTheirBoxesWithThinStrokes();
    void sectorsAreClosedAndNearlyEqual_data();
    void sectorsAreClosedAndNearlyEqual();
    void resultDrawingHighlightsOnlyItsSector_data();
    void resultDrawingHighlightsOnlyItsSector();
};

void TestSpinners::filesAreUncompressedBottomUp24BitBmp_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("spinner I") << int(Picture::SpinnerI) << QSize(132, 124);
    QTest::newRow("spinner II") << int(Picture::SpinnerII) << QSize(134, 123);
    for (int k = 1; k <= 4; ++k)
        QTest::addRow("spinner I result %d", k) << int(images::spinnerIResult(k)) << QSize(132, 124);
    for (int k = 1; k <= 5; ++k)
        QTest::addRow("spinner II result %d", k) << int(images::spinnerIIResult(k)) << QSize(k == 3 || k == 4 ? 134 : 135, 123);
}

// Each drawing is a BMP of its size: 24 bits a pixel, no compression, no
// colour table, rows bottom-up and padded to four bytes.
void TestSpinners::filesAreUncompressedBottomUp24BitBmp()
{
    QFETCH(int, picture);
    QFETCH(QSize, size);
    const QByteArray file = images::pictureFile(Picture(picture));
    QVERIFY(file.size() >= 54);
    QCOMPARE(file.left(2), QByteArray("BM"));
    const int rowBytes = (size.width() * 3 + 3) / 4 * 4;
    QCOMPARE(field(file, 2, 4), quint32(54 + rowBytes * size.height()));
    QCOMPARE(qsizetype(field(file, 2, 4)), file.size());
    QCOMPARE(field(file, 10, 4), 54u); // pixels right after the headers
    QCOMPARE(field(file, 14, 4), 40u);
    QCOMPARE(qint32(field(file, 18, 4)), size.width());
    QCOMPARE(qint32(field(file, 22, 4)), size.height()); // positive: bottom-up
    QCOMPARE(field(file, 28, 2), 24u);
    QCOMPARE(field(file, 30, 4), 0u); // BI_RGB
    QCOMPARE(field(file, 46, 4), 0u); // no colour table

    QCOMPARE(images::pictureImage(Picture(picture)).size(), size);
}

// The plain drawings are black on white, and each outline touches all
// four sides of its rectangle while the columns and rows beyond stay white.
void TestSpinners::plainDrawingsAreBlackOnWhiteWithinTheirOutline()
{
    for (const Spinner *s : {&spinnerI, &spinnerII}) {
        const QImage image = images::pictureImage(s->picture);
        QVERIFY(onlyColours(image, {white, black}));
        QCOMPARE(blackBounds(image, image.rect()), s->outline);
    }
}

// Spinner I's dividers run outline to outline in column 64 and row 63, so
// they cross at (64, 63), not at the centre (65, 61).
void TestSpinners::spinnerIDividersCrossBelowLeftOfCentre()
{
    const QImage image = images::pictureImage(Picture::SpinnerI);
    for (int y = 0; y <= 122; ++y)
        QVERIFY2(image.pixel(64, y) == black, qPrintable(QStringLiteral("column 64, y %1").arg(y)));
    for (int x = 0; x <= 130; ++x)
        QVERIFY2(image.pixel(x, 63) == black, qPrintable(QStringLiteral("row 63, x %1").arg(x)));
    QCOMPARE(image.pixel(65, 61), white);
    QCOMPARE(image.pixel(63, 62), white);
    QCOMPARE(image.pixel(65, 64), white);
}

// Spinner II's hub is solid and its five radii reach the outline at their
// end points; the one to the right runs along row 62.
void TestSpinners::spinnerIIRadiiRunFromHubToOutline()
{
    const QImage image = images::pictureImage(Picture::SpinnerII);
    for (int y = 60; y <= 62; ++y) {
        for (int x = 64; x <= 67; ++x)
            QVERIFY2(image.pixel(x, y) == black, qPrintable(QStringLiteral("hub (%1, %2)").arg(x).arg(y)));
    }
    for (const QPoint end : {QPoint(86, 4), QPoint(131, 62), QPoint(79, 119), QPoint(10, 93), QPoint(12, 26)})
        QVERIFY2(image.pixel(end) == black, qPrintable(QStringLiteral("end (%1, %2)").arg(end.x()).arg(end.y())));
    for (int x = 68; x <= 131; ++x)
        QVERIFY2(image.pixel(x, 62) == black, qPrintable(QStringLiteral("row 62, x %1").arg(x)));
    // One row thick: white above and below it, short of the outline.
    for (int x = 69; x <= 130; ++x) {
        QVERIFY2(image.pixel(x, 61) == white, qPrintable(QStringLiteral("row 61, x %1").arg(x)));
        QVERIFY2(image.pixel(x, 63) == white, qPrintable(QStringLiteral("row 63, x %1").arg(x)));
    }
}

void TestSpinners::digitsFillTheirBoxesWithThinStrokes_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("k");
    for (int which = 1; which <= 2; ++which) {
        for (int k = 1; k <= spinner(which).digits.size(); ++k)
            QTest::addRow("spinner %s digit %d", which == 1 ? "I" : "II", k) << which << k;
    }
}

// Each digit's ink covers exactly its box, with white around it, in strokes
// one pixel wide (no 2 x 2 block of black).
void TestSpinners::digitsFillTheirBoxesWithThinStrokes()
{
    QFETCH(int, which);
    QFETCH(int, k);
    const QImage image = images::pictureImage(spinner(which).picture);
    const QRect digit = spinner(which).digits[k - 1];
    QCOMPARE(digit.height(), 10);
    QCOMPARE(blackBounds(image, digit.adjusted(-3, -3, 3, 3)), digit);
    for (int y = digit.top(); y < digit.bottom(); ++y) {
        for (int x = digit.left(); x < digit.right(); ++x) {
            const bool block = image.pixel(x, y) == black && image.pixel(x + 1, y) == black
                && image.pixel(x, y + 1) == black && image.pixel(x + 1, y + 1) == black;
            QVERIFY2(!block, qPrintable(QStringLiteral("block at (%1, %2)").arg(x).arg(y)));
        }
    }
}

void TestSpinners::sectorsAreClosedAndNearlyEqual_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("spinner I") << 1;
    QTest::newRow("spinner II") << 2;
}

// Every sector is closed off from the others and from the outside, and
// holds its share of the inside within half a percentage point.
void TestSpinners::sectorsAreClosedAndNearlyEqual()
{
    QFETCH(int, which);
    const Spinner &s = spinner(which);
    const QImage image = images::pictureImage(s.picture);
    QList<qsizetype> counts;
    for (int k = 1; k <= s.digits.size(); ++k) {
        const Region sector = sectorOf(image, s, k);
        QVERIFY2(!sector.contains({0, 0}), "leaks out of the outline");
        for (int other = 1; other <= s.digits.size(); ++other) {
            if (other != k)
                QVERIFY2(!sector.contains(s.digits[other - 1].topLeft()), qPrintable(QStringLiteral("%1 reaches %2").arg(k).arg(other)));
        }
        counts << sector.count();
    }
    const double inside = std::accumulate(counts.begin(), counts.end(), 0.0);
    for (int k = 1; k <= s.digits.size(); ++k) {
        const double percent = 100.0 * counts[k - 1] / inside;
        qInfo("sector %d: %.2f %% (expected %.1f %%)", k, percent, s.areas[k - 1]);
        QVERIFY2(std::abs(percent - s.areas[k - 1]) <= 0.5, qPrintable(QStringLiteral("sector %1: %2 %").arg(k).arg(percent)));
    }
}

void TestSpinners::resultDrawingHighlightsOnlyItsSector_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("disc");
    QTest::newRow("spinner I, 1") << 1 << 1 << 132 << box(28, 48, 21, 41);
    QTest::newRow("spinner I, 2") << 1 << 2 << 132 << box(76, 95, 22, 46);
    QTest::newRow("spinner I, 3") << 1 << 3 << 132 << box(76, 96, 76, 99);
    QTest::newRow("spinner I, 4") << 1 << 4 << 132 << box(27, 54, 76, 98);
    QTest::newRow("spinner II, 1 (wide)") << 2 << 1 << 135 << box(11, 29, 46, 71);
    QTest::newRow("spinner II, 2 (wide)") << 2 << 2 << 135 << box(42, 69, 8, 38);
    QTest::newRow("spinner II, 3") << 2 << 3 << 134 << box(88, 109, 32, 54);
    QTest::newRow("spinner II, 4") << 2 << 4 << 134 << box(83, 107, 71, 94);
    QTest::newRow("spinner II, 5 (wide)") << 2 << 5 << 135 << box(41, 70, 80, 101);
}

// A result drawing is the plain one with sector k red outside a number disc
// filling the disc's rectangle: a black ring 3 px wide around cyan, the
// digit black on its pixels, the loop of the 4 white. Nothing else changes,
// and an added column is white.
void TestSpinners::resultDrawingHighlightsOnlyItsSector()
{
    QFETCH(int, which);
    QFETCH(int, k);
    QFETCH(int, width);
    QFETCH(QRect, disc);
    const Spinner &s = spinner(which);
    const QImage plain = images::pictureImage(s.picture);
    const QImage result = images::pictureImage(resultPicture(which, k));
    QCOMPARE(result.size(), QSize(width, plain.height()));
    QVERIFY(onlyColours(result, {white, black, red, cyan}));

    const Region sector = sectorOf(plain, s, k);
    const QRect inner = disc.adjusted(3, 3, -3, -3);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const QPoint p(x, y);
            const QRgb pixel = result.pixel(p);
            const QString where = QStringLiteral("(%1, %2)").arg(x).arg(y);
            if (x >= plain.width()) {
                QVERIFY2(pixel == white, qPrintable(where));
                continue;
            }
            const QRgb before = plain.pixel(p);
            if (!sector.contains(p)) {
                QVERIFY2(pixel == before, qPrintable(where + " outside the sector changed"));
            } else if (before == black) {
                QVERIFY2(pixel == black, qPrintable(where + " digit pixel changed"));
            } else if (!disc.contains(p)) {
                QVERIFY2(pixel == red, qPrintable(where + " not red"));
            }
            if (pixel == cyan) {
                QVERIFY2(inner.contains(p), qPrintable(where + " cyan outside the inner rectangle"));
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    QVERIFY2(result.pixel(p + step) != red, qPrintable(where + " cyan touches red"));
            }
            // The ring is drawn on the sector's white and touches no line.
            if (pixel == black && before == white) {
                QVERIFY2(disc.contains(p), qPrintable(where + " ring outside the disc rectangle"));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx)
                        QVERIFY2(plain.pixel(p + QPoint(dx, dy)) == white, qPrintable(where + " ring touches a line"));
                }
            }
        }
    }

    // Across the middle, each side shows red, then 3 px of ring, then cyan.
    const QPoint middle = disc.center();
    const struct
    {
        QPoint outside;
        QPoint inward;
    } sides[] = {
        {{disc.left() - 1, middle.y()}, {1, 0}},
        {{disc.right() + 1, middle.y()}, {-1, 0}},
        {{middle.x(), disc.top() - 1}, {0, 1}},
        {{middle.x(), disc.bottom() + 1}, {0, -1}},
    };
    for (const auto &side : sides) {
        const QList<QRgb> expected{red, black, black, black, cyan};
        for (int i = 0; i < expected.size(); ++i) {
            const QPoint p = side.outside + i * side.inward;
            QVERIFY2(result.pixel(p) == expected[i], qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        }
    }

    // Inside the digit's box black stays black, and the white that is open
    // to the disc turns cyan; only the 4 closes a loop, which stays white.
    const QRect digit = s.digits[k - 1];
    const Region open = fillFrom(plain, digit.topLeft() - QPoint(1, 1), [](QPoint, QRgb colour) { return colour == white; });
    int loop = 0;
    for (int y = digit.top(); y <= digit.bottom(); ++y) {
        for (int x = digit.left(); x <= digit.right(); ++x) {
            const QPoint p(x, y);
            const QRgb before = plain.pixel(p);
            const QRgb expected = before == black ? black : open.contains(p) ? cyan : white;
            loop += expected == white;
            QVERIFY2(result.pixel(p) == expected, qPrintable(QStringLiteral("digit pixel (%1, %2)").arg(x).arg(y)));
        }
    }
    QCOMPARE(loop > 0, k == 4);
}

QTEST_GUILESS_MAIN(TestSpinners)
#include "tst_spinners.moc"
