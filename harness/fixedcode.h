// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: a random source that draws a chosen code.
#pragma once

#include "game.h"
#include "randomsource.h"

#include <array>

namespace modeltest {

using Row = std::array<model::Piece, model::Columns>;

// Draws the given code, one piece per draw: the value (kind - 0.5) / 10 gives kind.
class FixedCode : public model::RandomSource
{
public:
    explicit FixedCode(Row code)
        : m_code(code)
    {
    }
    void reseedFromClock() override {}
    double next() override { return (m_code[m_next++ % model::Columns] - 0.5) / 10; }

private:
    Row m_code;
    int m_next = 0;
};

} // namespace modeltest
