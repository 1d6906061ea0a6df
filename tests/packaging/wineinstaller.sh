#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Code Pelmar tests: the Windows installer under Wine, run silently as an administrator's
# deployment would. It puts the game with its Help and LICENSES folders and README into
# Program Files, a Start-menu shortcut to it and an uninstaller entry, with the installed
# size, among the installed programs; the uninstaller takes all of that away again.
#
#     wineinstaller.sh <CodePelmar-…-setup.exe> <the package's files, a path a line> <Wine command…>
set -euo pipefail
source "$(dirname "$0")/../../harness/testscript.sh"
require_commands strings:binutils
installer=$1
files=$2
shift 2
wine=("$@")

unix_path() {
    "${wine[@]}" winepath -u "$1" | tr -d '\r'
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\CodePelmar'
registered() {
    "${wine[@]}" reg query "$uninstall_key" /v "$1" >/dev/null 2>&1
}

folder=$(unix_path 'C:\Program Files\Code Pelmar')
shortcut=$(unix_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Code Pelmar.lnk')
[ ! -e "$folder" ] && [ ! -e "$shortcut" ] && ! registered DisplayName \
    || fail "Code Pelmar is installed already: uninstall it first"

"${wine[@]}" "$installer" /S || fail "the installer ended with status $?"
# Exactly the package's files, and the uninstaller.
expected=$( (cat "$files"; echo Uninstall.exe) | LC_ALL=C sort)
present=$(cd "$folder" && find . -type f | sed 's,^\./,,' | LC_ALL=C sort)
[ -n "$(cat "$files")" ] || fail "no files listed in $files"
[ "$present" = "$expected" ] || fail "installed into $folder, against the package's list: \
$(diff <(echo "$expected") <(echo "$present") | grep '^[<>]')"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
# The shortcut's target, and its icon, is the installed executable.
texts=$(strings -a "$shortcut"; strings -a -el "$shortcut")
grep -qF 'C:\Program Files\Code Pelmar\CodePelmar.exe' <<<"$texts" \
    || fail "the shortcut leads elsewhere than the installed game"
for value in DisplayName DisplayVersion DisplayIcon Publisher UninstallString EstimatedSize; do
    registered "$value" || fail "the uninstaller entry has no $value"
done
# The size in KiB that the list of installed programs shows: the installed folder's.
size=$(("$("${wine[@]}" reg query "$uninstall_key" /v EstimatedSize | tr -d '\r' \
    | awk '$1 == "EstimatedSize" { print $3 }')"))
installed=$(du -sk "$folder" | cut -f1)
[ "$size" -gt $((installed / 2)) ] && [ "$size" -le "$installed" ] \
    || fail "EstimatedSize $size KiB for a folder of $installed KiB"

"${wine[@]}" "$folder/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
# The uninstaller goes on from a copy of itself, so that it can remove the original.
uninstalled() { [ ! -e "$folder" ] && ! registered DisplayName; }
within 60 uninstalled || true
[ ! -e "$folder" ] || fail "left behind: $(find "$folder")"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut was left behind"
! registered DisplayName || fail "the uninstaller entry was left behind"
echo "PASS: installed into Program Files with shortcut and uninstaller entry, and removed"
