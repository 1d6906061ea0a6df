// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: one named picture, drawn from the set made for the density it lands on.
#pragma once

#include "pictures.h"

#include <QPixmap>
#include <QString>

#include <memory>

// A picture as a control holds it: its name, and each of its two files once a paint has
// asked for it. The file is chosen by the device pixel ratio of the window that draws it
// (Pictures::pixmap), so a window on a 1x screen never decodes a 2x file, and a window
// moved to a screen of another ratio draws the other file. Copies share what has been
// decoded. Decoding waits for the first paint that needs the file: on two cores, threads
// decoding ahead cost the first window more than they saved it.
//
//     Picture bottle(QStringLiteral("Bottle1"));
//     ...
//     painter.drawPixmap(0, 0, bottle.pixmap(widget->devicePixelRatioF()));
class Picture
{
public:
    Picture() = default;
    explicit Picture(const QString &name);

    QString name() const;

    // The file for that ratio, decoded on first use; null for an unknown name, and for a
    // picture of which neither set is at hand.
    QPixmap pixmap(qreal devicePixelRatio) const;
    // Whether the file of that set has been decoded so far.
    bool hasDecoded(Pictures::Set set) const;

private:
    struct Files;
    std::shared_ptr<Files> m_files;
};
