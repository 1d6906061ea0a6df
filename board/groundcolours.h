// Code Pelmar: the two greens of the window grounds, which the pictures' grounds match.
#pragma once

#include <QColor>

// The windows, and the ground of the bottles, command pictures and empty holes.
inline const QColor WindowGreen(0, 128, 0);
// The board area and its viewport, and the ground of the arrows.
inline const QColor BoardGreen(0, 198, 0);
