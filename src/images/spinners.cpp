#include "drawing.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace images {

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);
const QRgb cyan = qRgb(0, 255, 255);

// The digits 1 to 5, ten rows each, '#' is ink. Drawn by hand so that every
// digit covers the same pixels on every machine.
const std::array<std::array<const char *, 10>, 5> glyphs = {{
    {"..#", ".##", "#.#", "..#", "..#", "..#", "..#", "..#", "..#", "..#"},
    {".####.", "#....#", ".....#", ".....#", "....#.", "...#..", "..#...", ".#....", "#.....", "######"},
    {".###.", "#...#", "....#", "....#", "..##.", "....#", "....#", "....#", "#...#", ".###."},
    {"....#..", "...##..", "..#.#..", "..#.#..", ".#..#..", "#...#..", "#######", "....#..", "....#..", "....#.."},
    {"######", "#.....", "#.....", "#.###.", "##...#", ".....#", ".....#", ".....#", "#...#.", ".###.."},
}};

struct Sector
{
    QPoint digit; // top left of its number
    QRect disc;   // the number disc of its result drawing
};

// Spinner I: the dividers cross at (64, 63), off the centre (65, 61).
const QRect spinnerIOutline(0, 0, 131, 123);
const std::array<Sector, 4> spinnerISectors = {{
    {{38, 26}, QRect(QPoint(28, 21), QPoint(48, 41))},
    {{83, 27}, QRect(QPoint(76, 22), QPoint(95, 46))},
    {{84, 81}, QRect(QPoint(76, 76), QPoint(96, 99))},
    {{36, 82}, QRect(QPoint(27, 76), QPoint(54, 98))},
}};

// Spinner II: five radii from the hub, each leaving it from the side it
// faces; the one to the right runs along row 62.
const QRect spinnerIIOutline(0, 0, 132, 122);
const QRect spinnerIIHub(QPoint(64, 60), QPoint(67, 62));
const std::array<std::array<QPoint, 2>, 5> spinnerIIRadii = {{
    {QPoint(66, 60), QPoint(86, 4)},
    {QPoint(67, 62), QPoint(131, 62)},
    {QPoint(66, 62), QPoint(79, 119)},
    {QPoint(65, 62), QPoint(10, 93)},
    {QPoint(65, 60), QPoint(12, 26)},
}};
const std::array<Sector, 5> spinnerIISectors = {{
    {{20, 55}, QRect(QPoint(11, 46), QPoint(29, 71))},
    {{55, 17}, QRect(QPoint(42, 8), QPoint(69, 38))},
    {{96, 38}, QRect(QPoint(88, 32), QPoint(109, 54))},
    {{91, 77}, QRect(QPoint(83, 71), QPoint(107, 94))},
    {{53, 85}, QRect(QPoint(41, 80), QPoint(70, 101))},
}};
const int spinnerIIWideWidth = 135;

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(white);
    return image;
}

// Pixel centres inside the ellipse that touches all four sides of rect.
bool insideEllipse(const QRect &rect, int x, int y)
{
    const double a = rect.width() / 2.0;
    const double b = rect.height() / 2.0;
    const double dx = (x - rect.left() - (a - 0.5)) / a;
    const double dy = (y - rect.top() - (b - 0.5)) / b;
    return dx * dx + dy * dy <= 1.0;
}

// The inside pixels with an outside neighbour: a line one pixel wide with
// no gap a four-way fill could leak through.
void drawEllipse(QImage &image, const QRect &rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (insideEllipse(rect, x, y)
                && !(insideEllipse(rect, x - 1, y) && insideEllipse(rect, x + 1, y)
                     && insideEllipse(rect, x, y - 1) && insideEllipse(rect, x, y + 1)))
                image.setPixel(x, y, black);
        }
    }
}

// Bresenham, both ends included.
void drawLine(QImage &image, QPoint from, QPoint to)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = from;
    for (;;) {
        image.setPixel(p, black);
        if (p == to)
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += stepY;
        }
    }
}

void drawDigit(QImage &image, int digit, QPoint topLeft)
{
    const auto &rows = glyphs[digit - 1];
    for (int row = 0; row < int(rows.size()); ++row) {
        for (int column = 0; rows[row][column] != '\0'; ++column) {
            if (rows[row][column] == '#')
                image.setPixel(topLeft + QPoint(column, row), black);
        }
    }
}

template<std::size_t N>
void drawDigits(QImage &image, const std::array<Sector, N> &sectors)
{
    for (std::size_t i = 0; i < N; ++i)
        drawDigit(image, int(i) + 1, sectors[i].digit);
}

// Four-way fill: the one-pixel lines of the drawing, being eight-way
// connected, close every sector.
void fill(QImage &image, QPoint seed, QRgb from, QRgb to)
{
    std::vector<QPoint> pending{seed};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        if (!image.rect().contains(p) || image.pixel(p) != from)
            continue;
        image.setPixel(p, to);
        pending.insert(pending.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
}

// The plain drawing with one sector red and its number on a cyan disc.
QImage resultDrawing(const QImage &plain, int width, const QRect &disc)
{
    QImage image = canvas(width, plain.height());
    for (int y = 0; y < plain.height(); ++y)
        std::memcpy(image.scanLine(y), plain.constScanLine(y), plain.bytesPerLine());

    // The disc lies inside its sector, so its top edge is in the sector too.
    fill(image, QPoint(disc.center().x(), disc.top()), white, red);

    // Only the sector's white turns cyan: the digit stays black and the
    // loop of the 4, which the fill cannot reach, stays white.
    const QRect inner = disc.adjusted(3, 3, -3, -3);
    for (int y = disc.top(); y <= disc.bottom(); ++y) {
        for (int x = disc.left(); x <= disc.right(); ++x) {
            if (!insideEllipse(disc, x, y))
                continue;
            if (!insideEllipse(inner, x, y))
                image.setPixel(x, y, black);
            else if (image.pixel(x, y) == red)
                image.setPixel(x, y, cyan);
        }
    }
    return image;
}

} // namespace

QImage spinnerIDrawing()
{
    QImage image = canvas(132, 124);
    drawEllipse(image, spinnerIOutline);
    drawLine(image, QPoint(64, 0), QPoint(64, 122));
    drawLine(image, QPoint(0, 63), QPoint(130, 63));
    drawDigits(image, spinnerISectors);
    return image;
}

QImage spinnerIIDrawing()
{
    QImage image = canvas(134, 123);
    drawEllipse(image, spinnerIIOutline);
    for (int y = spinnerIIHub.top(); y <= spinnerIIHub.bottom(); ++y) {
        for (int x = spinnerIIHub.left(); x <= spinnerIIHub.right(); ++x)
            image.setPixel(x, y, black);
    }
    for (const auto &[from, to] : spinnerIIRadii)
        drawLine(image, from, to);
    drawDigits(image, spinnerIISectors);
    return image;
}

QImage spinnerIResultDrawing(int k)
{
    if (k < 1 || k > int(spinnerISectors.size()))
        return {};
    const QImage plain = spinnerIDrawing();
    return resultDrawing(plain, plain.width(), spinnerISectors[k - 1].disc);
}

QImage spinnerIIResultDrawing(int k)
{
    if (k < 1 || k > int(spinnerIISectors.size()))
        return {};
    const QImage plain = spinnerIIDrawing();
    // These three are one column wider, with the wheel where it was.
    const bool wide = k == 1 || k == 2 || k == 5;
    return resultDrawing(plain, wide ? spinnerIIWideWidth : plain.width(), spinnerIISectors[k - 1].disc);
}

} // namespace images
