#pragma once

#include "random.h"

#include <QtGlobal>

#include <deque>
#include <vector>

// Hands the spin the r values a test queues, and logs each call it gets:
// 's' for a re-seed, 'r' for a draw.
class ForcedDraws final : public game::RandomSource
{
public:
    ForcedDraws() = default;
    explicit ForcedDraws(std::deque<double> draws)
        : draws(std::move(draws))
    {
    }

    void reseed() override { log.push_back('s'); }
    double next() override
    {
        log.push_back('r');
        if (draws.empty())
            qFatal("ForcedDraws: a spin with no draw queued");
        const double r = draws.front();
        draws.pop_front();
        return r;
    }

    // Queues the draws that make the next spin come out as (numberI, numberII).
    void pushPair(int numberI, int numberII)
    {
        draws.push_back(drawFor(numberI, 4));
        draws.push_back(drawFor(numberII, 5));
    }

    // The middle of the slice of [0, 1) that gives this number.
    static double drawFor(int number, int sides) { return (number - 0.5) / sides; }

    std::deque<double> draws;
    std::vector<char> log;
};
