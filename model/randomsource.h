// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the random draws behind a new code.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace model {

// Values uniform in [0, 1) that can be re-seeded from the time of day.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    virtual void reseedFromClock() = 0;
    virtual double next() = 0;
};

// Seconds since local midnight with their fraction, in single precision.
float secondsSinceMidnight();

// A Mersenne Twister started from the operating system's entropy, whose re-seed mixes the
// clock value into the engine's running state: re-seeding twice within one clock tick
// still continues the sequence instead of restarting it, so the four pieces of one code
// stay independent, and no code can be foretold from the time it was drawn at.
class ClockSeededRandom : public RandomSource
{
public:
    using Clock = std::function<float()>;

    explicit ClockSeededRandom(Clock clock = secondsSinceMidnight);
    // Starts from a chosen seed instead, so that a run can be repeated.
    ClockSeededRandom(Clock clock, std::uint32_t startSeed);

    void reseedFromClock() override;
    double next() override;

private:
    Clock m_clock;
    std::mt19937 m_engine;
};

} // namespace model
