// Code Pelmar: the random draws behind a new code.
#include "randomsource.h"

#include <bit>
#include <cstdint>
#include <ctime>

namespace model {

float secondsSinceMidnight()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

ClockSeededRandom::ClockSeededRandom(Clock clock)
    : m_clock(std::move(clock))
{
}

void ClockSeededRandom::reseedFromClock()
{
    const auto clockBits = std::bit_cast<std::uint32_t>(m_clock());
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
