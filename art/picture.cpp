// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: one named picture, drawn from the set made for the density it lands on.
#include "picture.h"

#include <array>
#include <optional>

// What has been decoded of each set's file, in the order of Pictures::Set.
struct Picture::Files
{
    QString name;
    std::array<std::optional<QPixmap>, Pictures::SetCount> bySet;

    std::optional<QPixmap> &of(Pictures::Set set) { return bySet[static_cast<std::size_t>(set)]; }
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
    const Pictures::Set set = Pictures::setFor(devicePixelRatio);
    std::optional<QPixmap> &file = m_files->of(set);
    if (!file)
        file = Pictures::pixmap(m_files->name, set);
    return *file;
}

bool Picture::hasDecoded(Pictures::Set set) const
{
    return m_files && m_files->of(set).has_value();
}
