#pragma once

#include <cstdint>
#include <string>

namespace game {

// The one text form of every number a window shows: the shortest text that
// reads back as the same value, "." as decimal separator in every locale,
// no fill and no trailing zeros: 3 -> "3", 12.5 -> "12.5", 33.33 -> "33.33".
std::string numberText(std::int64_t value);
std::string numberText(double value);

} // namespace game
