#pragma once

#include <QString>

namespace images {

// The thirteen pictures the windows show.
enum class Picture {
    ExitDoor,
    RouletteWheel,
    SpinnerI,
    SpinnerII,
    SpinnerIResult1,
    SpinnerIResult2,
    SpinnerIResult3,
    SpinnerIResult4,
    SpinnerIIResult1,
    SpinnerIIResult2,
    SpinnerIIResult3,
    SpinnerIIResult4,
    SpinnerIIResult5,
};

inline constexpr Picture allPictures[] = {
    Picture::ExitDoor,         Picture::RouletteWheel,    Picture::SpinnerI,         Picture::SpinnerII,
    Picture::SpinnerIResult1,  Picture::SpinnerIResult2,  Picture::SpinnerIResult3,  Picture::SpinnerIResult4,
    Picture::SpinnerIIResult1, Picture::SpinnerIIResult2, Picture::SpinnerIIResult3, Picture::SpinnerIIResult4,
    Picture::SpinnerIIResult5,
};

// The result drawing of spinner I (k = 1..4) or spinner II (k = 1..5).
Picture spinnerIResult(int k);
Picture spinnerIIResult(int k);

// The number k of a result drawing, 0 for the other pictures.
int resultNumber(Picture picture);

// The file each picture is stored in, e.g. "spinner2-result5.bmp".
QString fileName(Picture picture);

} // namespace images
