#pragma once

#include <QImage>

#include <vector>

namespace images {

// A colour with channels 0..255, kept fractional until it is dithered.
struct Colour {
    float red = 0;
    float green = 0;
    float blue = 0;
};

// Error-diffuses a picture (width * height colours, row by row) onto the
// 6 x 6 x 6 colour cube, drawing from the colourCount cube colours that
// cover it best. Returns Format_Indexed8 whose 256-entry table holds the 216 cube
// colours, padded with opaque black.
QImage ditherOntoCube(const std::vector<Colour> &pixels, int width, int height, int colourCount);

} // namespace images
