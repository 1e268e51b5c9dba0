// Qt reads GIF but cannot write it, so giflib writes the file.
#include "drawing.h"

#include <QSaveFile>

#include <gif_lib.h>

#include <memory>

namespace images {

namespace {

int writeToFile(GifFileType *gif, const GifByteType *bytes, int length)
{
    auto *file = static_cast<QSaveFile *>(gif->UserData);
    return int(file->write(reinterpret_cast<const char *>(bytes), length));
}

bool writeFrame(GifFileType *gif, const QImage &indexed)
{
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject *)> map(GifMakeMapObject(256, nullptr),
                                                                    GifFreeMapObject);
    if (!map)
        return false;
    for (int i = 0; i < 256; ++i) {
        const QRgb rgb = indexed.color(i);
        map->Colors[i] = {GifByteType(qRed(rgb)), GifByteType(qGreen(rgb)), GifByteType(qBlue(rgb))};
    }
    // GIF89a even without extensions; no graphic control block, so no
    // colour is transparent.
    EGifSetGifVersion(gif, true);
    if (EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map.get()) == GIF_ERROR)
        return false;
    if (EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_ERROR)
        return false;
    for (int y = 0; y < indexed.height(); ++y) {
        // giflib takes the row as non-const but only reads it.
        auto *row = const_cast<GifPixelType *>(indexed.constScanLine(y));
        if (EGifPutLine(gif, row, indexed.width()) == GIF_ERROR)
            return false;
    }
    return true;
}

} // namespace

bool writeGif(const QImage &indexed, const QString &path)
{
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() != 256)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    int error = 0;
    GifFileType *gif = EGifOpen(&file, writeToFile, &error);
    if (!gif)
        return false;
    const bool written = writeFrame(gif, indexed);
    // Closing writes the trailer and frees the handle, even after a failure.
    const bool closed = EGifCloseFile(gif, &error) != GIF_ERROR;
    return written && closed && file.commit();
}

} // namespace images
