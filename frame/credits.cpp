// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: who made the game and how to reach them, fixed when the game is built.
#include "credits.h"

// The build passes CODE_PELMAR_CREDIT, CODE_PELMAR_YEARS and CODE_PELMAR_CONTACT_ADDRESS
// from its cache.

QString authorCredit()
{
    return QStringLiteral(CODE_PELMAR_CREDIT);
}

int creditYears()
{
    return CODE_PELMAR_YEARS;
}

QString ContactAddress()
{
    return QStringLiteral(CODE_PELMAR_CONTACT_ADDRESS);
}
