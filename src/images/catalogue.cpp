/*
 * Turns result numbers into pictures, and pictures into numbers and file names, by arithmetic on
 * the enum's values. It relies on each spinner's results standing in a row, spinner I's before
 * spinner II's and both after the four other pictures; reordering the enum breaks it.
 */
#include "catalogue.h"

#include <cassert>

namespace images {

Picture spinnerIResult(int k)
{
    assert(k >= 1 && k <= 4);
    return static_cast<Picture>(static_cast<int>(Picture::SpinnerIResult1) + k - 1);
}

Picture spinnerIIResult(int k)
{
    assert(k >= 1 && k <= 5);
    return static_cast<Picture>(static_cast<int>(Picture::SpinnerIIResult1) + k - 1);
}

int resultNumber(Picture picture)
{
    const int index = static_cast<int>(picture);
    // Spinner II is tested first because its results also pass the test below: SpinnerIIResult3 is
    // 10, and 10 - 8 + 1 = 3.
    if (picture >= Picture::SpinnerIIResult1)
        return index - static_cast<int>(Picture::SpinnerIIResult1) + 1;
    if (picture >= Picture::SpinnerIResult1)
        return index - static_cast<int>(Picture::SpinnerIResult1) + 1;
    return 0;
}

QString fileName(Picture picture)
{
    switch (picture) {
    case Picture::ExitDoor:
        return QStringLiteral("exit-door.jpg");
    case Picture::RouletteWheel:
        return QStringLiteral("roulette-wheel.gif");
    case Picture::SpinnerI:
        return QStringLiteral("spinner1.bmp");
    case Picture::SpinnerII:
        return QStringLiteral("spinner2.bmp");
    default:
        break;
    }
    if (picture <= Picture::SpinnerIResult4)
        return QStringLiteral("spinner1-result%1.bmp").arg(resultNumber(picture));
    return QStringLiteral("spinner2-result%1.bmp").arg(resultNumber(picture));
}

} // namespace images
