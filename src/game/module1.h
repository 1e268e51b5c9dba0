#pragma once

#include "random.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace game {

// Counts are 64-bit so that no run of spins can overflow them.
using Count = std::optional<std::int64_t>;
using Percent = std::optional<double>;

// What one spin drew and who scored by it; never both players.
struct Spin
{
    int numberI = 1;  // spinner I: 1 to 4
    int numberII = 1; // spinner II: 1 to 5
    bool scoredA = false;
    bool scoredB = false;
};

// Who scores on a pair: A on an equal odd pair, B on two different even numbers.
Spin score(int numberI, int numberII);

// The five game counters shared by the windows, and the four operations on
// them. An unset counter (std::nullopt) counts as 0 wherever it is read.
class Module1
{
public:
    Module1();
    explicit Module1(std::unique_ptr<RandomSource> random);

    // Draws both spinners, re-seeding before each draw, scores the pair and
    // counts it: VitoriasA, then VitoriasB, then Jogadas.
    Spin spin();

    // Sets Jogadas, VitoriasA and VitoriasB to 0; the percentages stay.
    void newGameReset();

    // True while no spin counts (Jogadas unset or 0).
    bool noSpins() const;

    // Sets PercentA, then PercentB: wins / spins * 100, to two decimals.
    // Only after noSpins() answered false.
    void computePercentages();

    void setRandomSource(std::unique_ptr<RandomSource> random);

    Count Jogadas;
    Count VitoriasA;
    Percent PercentA;
    Percent PercentB;
    Count VitoriasB;

private:
    int draw(int sides);

    std::unique_ptr<RandomSource> m_random;
};

// A count as a number: unset reads as 0.
std::int64_t value(const Count &count);

// wins / spins * 100 rounded to hundredths, halves upwards (3.125 -> 3.13).
// The rounding is done on the exact quotient, so a product that is a half in
// decimal, such as 1 in 800 (0.125) or 23 in 160 (14.375), is never pushed
// off it by binary error: in doubles 23 / 160 * 100 * 100 falls just short
// of 1437.5.
double percentage(std::int64_t wins, std::int64_t spins);

} // namespace game
