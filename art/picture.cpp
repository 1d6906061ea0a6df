// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: one named picture, drawn from the set made for the density it lands on.
#include "picture.h"

#include "picturefiles.h"

#include <array>
#include <optional>

// What has been decoded of each set's file, in the order of Pictures::Set.
struct Picture::Files
{
    QString name;
    std::array<std::optional<QPixmap>, Pictures::SetCount> bySet;

    std::optional<QPixmap> &of(Pictures::Set set) { return bySet[static_cast<std::size_t>(set)]; }
};

namespace {

Pictures::Set otherSet(Pictures::Set set)
{
    return set == Pictures::Set::Dense ? Pictures::Set::Standard : Pictures::Set::Dense;
}

} // namespace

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
    // A set the page has yet to bring, as after a window moved to a screen of another
    // density, is fetched; until it comes, the window draws the other set's file, scaled.
    const Pictures::Set wanted = Pictures::setFor(devicePixelRatio);
    const Pictures::Part part = Pictures::partOf(m_files->name);
    for (const Pictures::Set set : {wanted, otherSet(wanted)}) {
        std::optional<QPixmap> &file = m_files->of(set);
        if (file)
            return *file;
        if (Pictures::isAtHand(part, set)) {
            file = Pictures::pixmap(m_files->name, set);
            return *file;
        }
        if (set == wanted)
            Pictures::bring(part, set);
    }
    return {};
}

bool Picture::hasDecoded(Pictures::Set set) const
{
    return m_files && m_files->of(set).has_value();
}
