// Code Pelmar: the green of the window grounds, which the pictures' grounds match.
#pragma once

#include <QColor>

inline const QColor WindowGreen(0, 128, 0);
