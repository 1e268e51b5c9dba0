#pragma once

#include <cstdint>

namespace game {

// Where the spin gets its r values from. The spin re-seeds before each draw;
// a source may treat that as it likes, but next() must stay in [0, 1).
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual double next() = 0;
};

// SplitMix64 seeded once from std::random_device and the clock. A re-seed
// mixes the clock into the running state instead of replacing it, so two
// re-seeds within one clock tick still lead to different draws.
class ClockSeededRandom final : public RandomSource
{
public:
    // Nanoseconds since some epoch; the system clock unless a test freezes it.
    using Clock = std::uint64_t (*)();

    ClockSeededRandom();
    ClockSeededRandom(std::uint64_t seed, Clock clock);
    void reseed() override;
    double next() override;

private:
    std::uint64_t m_state = 0;
    Clock m_clock = nullptr;
};

} // namespace game
