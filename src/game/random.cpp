/*
 * Produces doubles in [0, 1) from a 64-bit state that steps by a constant on each draw and is
 * scrambled on output. Re-seeding reads the clock through a function pointer, so a fixed seed with
 * a frozen clock repeats the same sequence.
 */
#include "random.h"

#include <chrono>
#include <random>

namespace game {

namespace {

std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t clockTicks()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

constexpr std::uint64_t golden = 0x9e3779b97f4a7c15ULL;

std::uint64_t entropy()
{
    std::random_device device;
    // One device value fills the upper 32 bits and another the lower; the clock still varies the
    // seed where random_device repeats itself.
    return (std::uint64_t{device()} << 32) ^ device() ^ clockTicks();
}

} // namespace

ClockSeededRandom::ClockSeededRandom()
    : ClockSeededRandom(entropy(), clockTicks)
{
}

ClockSeededRandom::ClockSeededRandom(std::uint64_t seed, Clock clock)
    : m_state(mix(seed))
    , m_clock(clock)
{
}

void ClockSeededRandom::reseed()
{
    m_state = mix(m_state ^ mix(m_clock() + golden));
}

double ClockSeededRandom::next()
{
    m_state += golden;
    // The top 53 bits give every double k / 2^53 in [0, 1) the same chance.
    return static_cast<double>(mix(m_state) >> 11) * 0x1.0p-53;
}

} // namespace game
