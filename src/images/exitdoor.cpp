// PLACEHOLDER until the real icon lands.
#include "drawing.h"

namespace images {

QImage exitDoorDrawing()
{
    QImage image(38, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace images
