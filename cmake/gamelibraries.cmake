# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's libraries, each in the folder of its name and listed after those it links: the
# game's build adds them in this order, the suites one folder of tests/ for each, and the
# build that draws the main menu's pictures (packaging/menupicture) the same libraries again.
set(GAME_LIBRARIES model art controls hyperlink board frame)
