#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Code Pelmar tests: the game unpacked from its Windows zip, in real windows on Wine's own
# windows platform, on the X display in DISPLAY (tools/windows test runs the tests under
# xvfb-run). The main menu opens centred at 408×260 on the window green; Play hides it and
# shows the 737×505 board, centred too, with the mug as its window icon; the close command
# that Windows' task bar sends (here by Alt+F4) ends the program. Screenshots of both windows
# are left in the folder given, to be looked at.
#
#     winewindows.sh <CodePelmar-…-win64.zip> <AppIcon32.png> <screenshot folder> <Wine command…>
set -euo pipefail
zip=$1
icon=$2
shots=$3
shift 3
wine=("$@")

work=$(mktemp -d)
game=
finish() {
    [ -z "$game" ] || kill "$game" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -n "${DISPLAY:-}" ] || fail "no X display: run the tests under xvfb-run"
read -r screenWidth screenHeight < <(xdotool getdisplaygeometry)
mkdir -p "$shots"
(cd "$work" && cmake -E tar xf "$zip")
exe=$(echo "$work"/CodePelmar-*-win64/CodePelmar.exe)
[ -f "$exe" ] || fail "the zip holds no CodePelmar.exe in a folder of its own"

"${wine[@]}" "$exe" &
game=$!

# Waits for the one visible window of that title and sets X, Y, WIDTH and HEIGHT to its
# place and size.
find_window() {
    local id
    id=$(timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) \
        || fail "no window \"$1\" appeared"
    eval "$(xdotool getwindowgeometry --shell "$id")"
}

expect_centred() {
    local title=$1 width=$2 height=$3
    find_window "$title"
    local seen="$X,$Y ${WIDTH}x$HEIGHT"
    local expected="$(((screenWidth - width) / 2)),$(((screenHeight - height) / 2)) ${width}x$height"
    [ "$seen" = "$expected" ] || fail "\"$title\" is at $seen, not $expected"
}

# The colour of one screen pixel, as "red,green,blue".
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

expect_centred "Code Pelmar  Main Menu" 408 260
sleep 1 # the first paint
import -window root "$shots/mainmenu.png"
ground=$(pixel "$shots/mainmenu.png" $((X + 4)) $((Y + 130)))
[ "$ground" = "0,128,0" ] || fail "the main menu's ground is $ground, not the window green"

xdotool mousemove --sync $((X + 112)) $((Y + 196)) click 1 # Play
expect_centred "Code Pelmar  Game" 737 505
! xdotool search --onlyvisible --name "^Code Pelmar  Main Menu\$" >/dev/null \
    || fail "the main menu stayed on screen after Play"
sleep 1
import -window root "$shots/board.png"
board=$(xdotool search --onlyvisible --name '^Code Pelmar  Game$' | head -n 1)

# The first image of the icon that Wine hands on to the X desktop, 32 px, as ARGB words,
# against the icon's own: every opaque pixel the same, every other one clear.
read -r -a words < <(xprop -id "$board" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON \
    | sed 's/^_NET_WM_ICON=//; s/,/ /g')
[ "${words[0]:-}" = 32 ] && [ "${words[1]:-}" = 32 ] && [ ${#words[@]} -ge 1026 ] \
    || fail "the board's window icon has no 32 px image first"
printf '%08x\n' "${words[@]:2:1024}" >"$work/shown"
convert "$icon" -depth 8 RGBA:- | od -An -v -tu1 -w4 \
    | awk '{ if ($4 == 255) printf "ff%02x%02x%02x\n", $1, $2, $3; else print "clear" }' >"$work/mug"
mismatches=$(paste "$work/mug" "$work/shown" \
    | awk '$1 == "clear" ? substr($2, 1, 2) != "00" : $1 != $2' | wc -l)
[ "$mismatches" -eq 0 ] || fail "the board's window icon differs from the mug in $mismatches pixels"

xdotool key --window "$board" alt+F4
for _ in $(seq 300); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "the program went on after its board was closed"
wait "$game" || fail "the program ended with status $?"
game=
echo "PASS: main menu and board in real windows under Wine; screenshots in $shots"
