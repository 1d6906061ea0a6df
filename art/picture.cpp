// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: one named picture, drawn from the set made for the density it lands on.
#include "picture.h"

#include <array>

// One slot for the 1x file, one for the 2x file.
struct Picture::Files
{
    struct Slot
    {
        QPixmap pixmap;
        bool made = false;
    };

    QString name;
    std::array<Slot, 2> bySet;

    Slot &slotOf(Pictures::Set set) { return bySet[set == Pictures::Set::Dense ? 1 : 0]; }
    Slot &slotFor(qreal devicePixelRatio) { return slotOf(Pictures::setFor(devicePixelRatio)); }
};

Picture::Picture(const QString &name)
    : m_files(std::make_shared<Files>())
{
    m_files->name = name;
}

QString Picture::name() const
{
    return m_files ? m_files->name : QString();
}

QPixmap Picture::pixmap(qreal devicePixelRatio) const
{
    if (!m_files)
        return {};
    Files::Slot &slot = m_files->slotFor(devicePixelRatio);
    if (!slot.made) {
        slot.pixmap = Pictures::pixmap(m_files->name, devicePixelRatio);
        slot.made = true;
    }
    return slot.pixmap;
}

bool Picture::hasDecoded(Pictures::Set set) const
{
    if (!m_files)
        return false;
    const Files::Slot &slot = m_files->slotOf(set);
    return slot.made;
}
