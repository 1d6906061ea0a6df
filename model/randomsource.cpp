// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the random draws behind a new code.
#include "randomsource.h"

#include <chrono>
#include <cstring>
#include <ctime>

namespace model {

namespace {

std::mt19937 engineFromEntropy()
{
    std::random_device entropy;
    std::seed_seq seed {entropy(), entropy(), entropy(), entropy(),
                        entropy(), entropy(), entropy(), entropy()};
    return std::mt19937(seed);
}

} // namespace

float secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto wholeSeconds = floor<seconds>(now);
    const std::time_t since1970 = system_clock::to_time_t(wholeSeconds);
    // The game's one thread is the only user of the C library's shared result.
    const std::tm local = *std::localtime(&since1970);
    const double fraction = duration<double>(now - wholeSeconds).count();
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

ClockSeededRandom::ClockSeededRandom(Clock clock)
    : m_clock(std::move(clock))
    , m_engine(engineFromEntropy())
{
}

ClockSeededRandom::ClockSeededRandom(Clock clock, std::uint32_t startSeed)
    : m_clock(std::move(clock))
    , m_engine(startSeed)
{
}

void ClockSeededRandom::reseedFromClock()
{
    // The clock's bits as a word (std::bit_cast, but the browser build's library lacks it).
    const float clock = m_clock();
    static_assert(sizeof clock == sizeof(std::uint32_t));
    std::uint32_t clockBits;
    std::memcpy(&clockBits, &clock, sizeof clockBits);
    // Two words of the running state keep the sequence going; the clock word adds the
    // time of day, as a game started at another moment should draw another code.
    std::seed_seq seed {std::uint32_t(m_engine()), std::uint32_t(m_engine()), clockBits};
    m_engine.seed(seed);
}

double ClockSeededRandom::next()
{
    // A 32-bit draw scaled by 2^-32 is exact in a double and never reaches 1.
    return m_engine() * 0x1p-32;
}

} // namespace model
