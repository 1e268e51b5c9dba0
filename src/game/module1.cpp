/*
 * Draws pairs of spinner numbers, scores them and keeps running counts and win percentages. A spin
 * takes two draws from the random source the object owns, hands them to a stateless scoring
 * function and raises the public counters. The percentages are worked out in a separate step,
 * which needs at least one counted spin.
 */
#include "module1.h"

#include <cassert>
#include <utility>

namespace game {

Spin score(int numberI, int numberII)
{
    Spin spin{numberI, numberII};
    spin.scoredA = numberI == numberII && numberI % 2 != 0;
    spin.scoredB = numberI % 2 == 0 && numberII % 2 == 0 && numberI != numberII;
    return spin;
}

Module1::Module1()
    : Module1(std::make_unique<ClockSeededRandom>())
{
}

Module1::Module1(std::unique_ptr<RandomSource> random)
    : m_random(std::move(random))
{
}

void Module1::setRandomSource(std::unique_ptr<RandomSource> random)
{
    m_random = std::move(random);
}

int Module1::draw(int sides)
{
    m_random->reseed();
    const double r = m_random->next();
    assert(r >= 0.0 && r < 1.0);
    // r < 1 keeps the result within 1 to sides: with 4 sides, 0.0 gives 1 and 0.99 gives 3 + 1 =
    // 4.
    return static_cast<int>(r * sides) + 1;
}

Spin Module1::spin()
{
    const int numberI = draw(4);
    const int numberII = draw(5);
    const Spin result = score(numberI, numberII);
    if (result.scoredA)
        VitoriasA = value(VitoriasA) + 1;
    if (result.scoredB)
        VitoriasB = value(VitoriasB) + 1;
    Jogadas = value(Jogadas) + 1;
    return result;
}

void Module1::newGameReset()
{
    Jogadas = 0;
    VitoriasA = 0;
    VitoriasB = 0;
}

bool Module1::noSpins() const
{
    return value(Jogadas) == 0;
}

void Module1::computePercentages()
{
    assert(!noSpins());
    PercentA = percentage(value(VitoriasA), value(Jogadas));
    PercentB = percentage(value(VitoriasB), value(Jogadas));
}

std::int64_t value(const Count &count)
{
    return count.value_or(0);
}

double percentage(std::int64_t wins, std::int64_t spins)
{
    assert(spins > 0 && wins >= 0 && wins <= spins);
    // 128 bits: wins * 20000 must not overflow for any 64-bit count.
    __extension__ using Wide = unsigned __int128;
    const Wide w = static_cast<Wide>(wins);
    const Wide s = static_cast<Wide>(spins);
    // Adding s before dividing by 2 * s rounds halves up in whole numbers: 1 win in 32 gives
    // (20000 + 32) / 64 = 313, returned as 3.13.
    const Wide hundredths = (w * 20000 + s) / (2 * s);
    return static_cast<double>(hundredths) / 100.0;
}

} // namespace game
