// PLACEHOLDER until the real spinner drawings land.
#include "drawing.h"

namespace images {

namespace {
QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
} // namespace

QImage spinnerIDrawing() { return blank(132, 124); }
QImage spinnerIIDrawing() { return blank(134, 123); }
QImage spinnerIResultDrawing(int) { return blank(132, 124); }
QImage spinnerIIResultDrawing(int k) { return blank(k == 3 || k == 4 ? 134 : 135, 123); }

} // namespace images
