#include "numbertext.h"

#include <array>
#include <charconv>

namespace game {

namespace {

template<typename T>
std::string toText(T value)
{
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)error; // 32 chars hold any int64 and any shortest double
    return {buffer.data(), end};
}

} // namespace

std::string numberText(std::int64_t value)
{
    return toText(value);
}

std::string numberText(double value)
{
    // to_chars switches to exponent form past 1e21; percentages never get there.
    return toText(value);
}

} // namespace game
