// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the game's windows as the page's tests and benchmarks know them: their sizes,
// and the points of their controls in window coordinates, as the C++ drivers know them.
import { readFileSync } from 'node:fs';

const table = JSON.parse(readFileSync(new URL('../../frame/windows.json', import.meta.url)));
const known = (window) => ({ ...window, width: window.size[0], height: window.size[1] });
export const Menu = known(table.mainMenu);
export const Board = known(table.board);
export const Result = known(table.result);
export const About = known(table.about);
