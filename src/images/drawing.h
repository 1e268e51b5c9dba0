#pragma once

#include <QImage>
#include <QString>

// The project's own drawings of the thirteen pictures. Each function returns
// the same pixels on every call and every build.
namespace images {

QImage spinnerIDrawing();        // 132 x 124, white and black
QImage spinnerIIDrawing();       // 134 x 123, white and black
QImage spinnerIResultDrawing(int k);  // k = 1..4: 132 x 124
QImage spinnerIIResultDrawing(int k); // k = 1..5: 135 x 123 for 1, 2, 5; 134 x 123 for 3, 4

QImage rouletteWheelDrawing(); // 270 x 189, Format_Indexed8, 256-entry table of 6x6x6 cube colours
QImage exitDoorDrawing();      // 38 x 40, opaque RGB

// Writes an 8-bit indexed image as a one-frame, non-interlaced GIF89a
// with its colour table of 256 entries. False on any failure.
bool writeGif(const QImage &indexed, const QString &path);

} // namespace images
