/*
 * Loads pictures from the Qt resources as raw bytes, a QImage or a cached QPixmap, all through one
 * path built from the catalogue's file name.
 */
#include "pictures.h"

#include <QFile>
#include <QPixmapCache>

namespace images {

namespace {

QString resourcePath(Picture picture)
{
    return QStringLiteral(":/images/") + fileName(picture);
}

} // namespace

QByteArray pictureFile(Picture picture)
{
    QFile file(resourcePath(picture));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage pictureImage(Picture picture)
{
    return QImage(resourcePath(picture));
}

QPixmap picture(Picture picture)
{
    // Several windows show the same drawing: decode each file once.
    const QString path = resourcePath(picture);
    QPixmap pixmap;
    // The cache may drop entries when it is full, so a later miss simply decodes the file again.
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap = QPixmap(path);
        QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

} // namespace images
