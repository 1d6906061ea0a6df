// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: where the help documents lie.
#pragma once

#include <QString>

enum class HelpLanguage { Czech, English };

// The help document of that language in the Help folder beside the executable, with the
// platform's separators ("...\Help\CodePelmarCzech.txt" on Windows). The folder name is
// kept in full Unicode; whether the file exists is not checked.
QString helpDocumentPath(HelpLanguage language);
