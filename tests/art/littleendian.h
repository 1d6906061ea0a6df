// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: reading the little-endian words of Windows icon and resource files.
#pragma once

#include <QByteArray>
#include <QtEndian>

inline quint16 le16(const QByteArray &bytes, qsizetype at)
{
    Q_ASSERT(at >= 0 && at + 2 <= bytes.size());
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

inline quint32 le32(const QByteArray &bytes, qsizetype at)
{
    Q_ASSERT(at >= 0 && at + 4 <= bytes.size());
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
