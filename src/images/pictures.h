#pragma once

#include "catalogue.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>

namespace images {

// The embedded file of a picture, byte for byte as the build wrote it.
QByteArray pictureFile(Picture picture);

// The picture decoded from its embedded file.
QImage pictureImage(Picture picture);

// The same, ready to draw; needs a QGuiApplication.
QPixmap picture(Picture picture);

} // namespace images
