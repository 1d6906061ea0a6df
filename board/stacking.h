// Code Pelmar: the drawing order of sibling controls.
#pragma once

#include <QWidget>

#include <initializer_list>

// Stacks the given siblings so that the first lies on top and the last at the bottom,
// above any sibling not named.
inline void stackTopFirst(std::initializer_list<QWidget *> topFirst)
{
    for (auto it = std::rbegin(topFirst); it != std::rend(topFirst); ++it)
        (*it)->raise();
}
