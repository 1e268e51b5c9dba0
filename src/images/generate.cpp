// Writes the thirteen pictures into the folder named on the command line.
#include "catalogue.h"
#include "drawing.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

#include <cstdio>

namespace {

QImage drawing(images::Picture picture)
{
    using images::Picture;
    switch (picture) {
    case Picture::ExitDoor:
        return images::exitDoorDrawing();
    case Picture::RouletteWheel:
        return images::rouletteWheelDrawing();
    case Picture::SpinnerI:
        return images::spinnerIDrawing();
    case Picture::SpinnerII:
        return images::spinnerIIDrawing();
    default:
        break;
    }
    // Only result drawings get this far, and spinner I's come first in the enum, so one comparison
    // tells the spinners apart.
    if (picture <= Picture::SpinnerIResult4)
        return images::spinnerIResultDrawing(images::resultNumber(picture));
    return images::spinnerIIResultDrawing(images::resultNumber(picture));
}

bool write(images::Picture picture, const QString &path)
{
    const QImage image = drawing(picture);
    // writeGif accepts only Format_Indexed8 with 256 colours, so the wheel goes out unconverted,
    // ahead of the QImageWriter.
    if (picture == images::Picture::RouletteWheel)
        return images::writeGif(image, path);
    QImageWriter writer(path);
    if (picture == images::Picture::ExitDoor) {
        // Naming the format takes the choice away from the file suffix. JPEG is lossy; 92 on a
        // scale to 100 keeps the losses small.
        writer.setFormat("jpeg");
        writer.setQuality(92);
        return writer.write(image.convertToFormat(QImage::Format_RGB32));
    }
    writer.setFormat("bmp");
    // Qt's BMP writer stores opaque 32-bit images as 24 bits a pixel,
    // uncompressed, bottom-up, with no colour table.
    return writer.write(image.convertToFormat(QImage::Format_RGB32));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also makes missing parent folders and succeeds when the folder already exists, so a
    // repeated run can write into the same place.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    for (const images::Picture picture : images::allPictures) {
        const QString path = QDir(folder).filePath(images::fileName(picture));
        // The first failure ends the run with status 1; pictures written before it stay in the
        // folder.
        if (!write(picture, path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
