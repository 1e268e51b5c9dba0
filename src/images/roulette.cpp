// PLACEHOLDER until the real wheel lands.
#include "drawing.h"

namespace images {

QImage rouletteWheelDrawing()
{
    QImage image(270, 189, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table.append(qRgb(0, 102, 0));
    image.setColorTable(table);
    image.fill(0);
    return image;
}

} // namespace images
