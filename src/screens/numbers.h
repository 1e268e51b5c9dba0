#pragma once

#include "module1.h"
#include "numbertext.h"

#include <QString>

namespace screens {

// Every number a window shows, in the game's one text form.
inline QString asText(std::int64_t number)
{
    return QString::fromStdString(game::numberText(number));
}

inline QString asText(double number)
{
    return QString::fromStdString(game::numberText(number));
}

// An unset count shows as "0".
inline QString asText(const game::Count &count)
{
    return asText(game::value(count));
}

} // namespace screens
