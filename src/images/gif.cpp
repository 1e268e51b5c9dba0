// PLACEHOLDER: Qt's PNG written under the GIF's name until the GIF writer lands.
#include "drawing.h"

namespace images {

bool writeGif(const QImage &indexed, const QString &path)
{
    return indexed.save(path, "PNG");
}

} // namespace images
