// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the painter that draws pictures onto a control.
#pragma once

#include <QPainter>

class QWidget;

// Above one device pixel per logical pixel it filters, so that Qt reduces the 2x pictures
// smoothly at fractional ratios; at a ratio of 1 pictures keep their pixel-for-pixel look.
class PicturePainter : public QPainter
{
public:
    explicit PicturePainter(QWidget *widget);
};
