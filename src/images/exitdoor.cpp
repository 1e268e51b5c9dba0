// The exit icon: a wooden door swung open towards the viewer, a sign with
// EXIT on it and a green arrow leading in. Drawn pixel by pixel, since a
// font or antialiasing would blur the tiny letters further under JPEG.
#include "drawing.h"

#include <QColor>

#include <array>

namespace images {

namespace {

constexpr int width = 38;
constexpr int height = 40;

// EXIT in letters 3 px wide (the I 1 px) and 7 px tall.
constexpr std::array<const char *, 7> exitRows = {
    "### # # # ###",
    "#   # # #  # ",
    "#   # # #  # ",
    "##   #  #  # ",
    "#   # # #  # ",
    "#   # # #  # ",
    "### # # #  # ",
};

// The leaf's top and bottom rows at column x: its free edge on the left is
// nearest the viewer, so it stands taller than the hinge side on the right.
int leafTop(int x)
{
    return 1 + (x - 16) * 3 / 21;
}

int leafBottom(int x)
{
    return 38 - (x - 16) * 3 / 21;
}

} // namespace

QImage exitDoorDrawing()
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto fill = [&image](int x0, int y0, int x1, int y1, QRgb colour) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                image.setPixel(x, y, colour);
    };

    // The frame, and the dark room seen through the doorway.
    const QRgb frame = qRgb(122, 62, 22);
    fill(9, 3, 17, 35, frame);
    fill(10, 4, 16, 34, qRgb(58, 30, 14));

    // The leaf, lit from the left, with a darker grain every few columns.
    for (int x = 16; x < width; ++x) {
        const int light = 215 - (x - 16) * 2;
        const int grain = (x % 4 == 1) ? 18 : 0;
        const QRgb wood = qRgb(light - grain, (light - grain) * 52 / 100, (light - grain) * 18 / 100);
        for (int y = leafTop(x); y <= leafBottom(x); ++y)
            image.setPixel(x, y, wood);
    }
    const QRgb edge = qRgb(110, 52, 16);
    for (int y = leafTop(16); y <= leafBottom(16); ++y)
        image.setPixel(16, y, edge); // the leaf's thickness at its free edge
    for (int x = 16; x < width; ++x) {
        image.setPixel(x, leafTop(x), edge);
        image.setPixel(x, leafBottom(x), edge);
    }

    // Two sunken panels below the sign.
    const QRgb shadow = qRgb(130, 64, 20);
    const QRgb bevel = qRgb(232, 150, 80);
    for (const int top : {17, 27}) {
        const int bottom = top + 7;
        fill(24, top, 33, top, shadow);
        fill(24, top, 24, bottom, shadow);
        fill(25, bottom, 33, bottom, bevel);
        fill(33, top + 1, 33, bottom, bevel);
    }

    // The knob, lighter than the wood, with a glint.
    fill(20, 20, 22, 22, qRgb(246, 204, 120));
    image.setPixel(21, 19, qRgb(236, 186, 100));
    image.setPixel(21, 23, qRgb(180, 120, 50));
    image.setPixel(19, 21, qRgb(236, 186, 100));
    image.setPixel(23, 21, qRgb(200, 140, 60));
    image.setPixel(21, 21, qRgb(255, 246, 220));

    // The sign and its red capitals.
    fill(19, 4, 34, 14, qRgb(255, 255, 255));
    for (int row = 0; row < int(exitRows.size()); ++row)
        for (int column = 0; exitRows[row][column]; ++column)
            if (exitRows[row][column] == '#')
                image.setPixel(21 + column, 6 + row, qRgb(255, 16, 16));

    // The arrow, shaft from the left edge, head pointing into the doorway.
    const QRgb green = qRgb(30, 220, 40);
    fill(0, 15, 8, 19, green);
    for (int x = 8; x <= 15; ++x) {
        const int half = 15 - x;
        fill(x, 17 - half, x, 17 + half, green);
    }
    return image;
}

} // namespace images
