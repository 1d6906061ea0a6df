#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Code Pelmar tests: the game unpacked from its Windows zip, in real windows on Wine's own
# windows platform, on the X display in DISPLAY (tools/windows test runs the tests on a
# private X server), at Wine's 96 and 192 dots per inch. The main menu opens centred at its
# size in the windows' table, in logical pixels, on the window green; Play hides it and shows
# the board at its size, centred too, with the mug as its window icon; a bottle placed in a
# hole shows the picture made for the density pixel for pixel; the close command that
# Windows' task bar sends (here by Alt+F4) ends the program. Then the command line as a player sees it: "--version" with no
# standard streams in a message box, "--help" in UTF-8 through a pipe, and options that
# Windows' Qt does not know refused. Screenshots are left in the folder given, to be looked
# at.
#
#     winewindows.sh <CodePelmar-…-win64.zip> <version> <messageboxtext.exe> <windowshown.exe>
#                    <art folder> <screenshot folder> <Wine command…>
set -euo pipefail
source "$(dirname "$0")/../../harness/testscript.sh"
require_commands xdotool:xdotool import:imagemagick convert:imagemagick compare:imagemagick \
    xprop:x11-utils python3:python3
zip=$1
version=$2
boxText=$3
windowShown=$4
art=$5
shots=$6
shift 6
wine=("$@")

work=$(mktemp -d)
# A Wine prefix of its own, a copy of the one given: Wine reads the dots per inch as its
# session starts (Wine 10, at least), so a change takes a new session, and ending this one
# ends no other test's programs. Its server stays up between the programs until the end, and
# a first program starts the session's own (Wine 10's loader hangs when one whose standard
# output and error are closed is the one to start them).
for ((i = 0; i < ${#wine[@]}; i++)); do
    if [[ ${wine[i]} == WINEPREFIX=* ]]; then
        cp -a "${wine[i]#WINEPREFIX=}" "$work/prefix"
        wine[i]=WINEPREFIX=$work/prefix
    fi
done
[ -d "$work/prefix" ] || fail "the Wine command names no WINEPREFIX to copy"
# The Wine server beside the Wine loader that the command ends with, run in its environment.
wineServer=("${wine[@]:0:${#wine[@]}-1}" "$(dirname "${wine[-1]}")/wineserver")
new_session() {
    "${wineServer[@]}" -k 2>/dev/null || true
    "${wineServer[@]}" -w
    "${wineServer[@]}" -p
    "${wine[@]}" reg query 'HKCU\Control Panel\Desktop' /v LogPixels >/dev/null 2>&1 || true
}

game=
finish() {
    [ -z "$game" ] || kill "$game" 2>/dev/null || true
    "${wineServer[@]}" -k 2>/dev/null || true
    "${wineServer[@]}" -w || true
    rm -rf "$work"
}
trap finish EXIT

[ -n "${DISPLAY:-}" ] || fail "no X display: run the tests under harness/withxserver"
read -r screenWidth screenHeight < <(xdotool getdisplaygeometry)
mkdir -p "$shots"
(cd "$work" && cmake -E tar xf "$zip")
folder=$(echo "$work"/CodePelmar-*-win64)
exe=$folder/CodePelmar.exe
[ -f "$exe" ] || fail "the zip holds no CodePelmar.exe in a folder of its own"

# Sets WINDOW and its place and size, for the game's window of that title, which must be
# centred on the screen, in logical pixels, at its size in the windows' table in logical
# pixels.
#     expect_centred TITLE WINDOW_IN_TABLE RATIO
expect_centred() {
    local title=$1 ratio=$3 width height
    table_point "$2" size
    read -r width height <<<"$POINT"
    find_window "$title" "$game" 60
    local seen="$X,$Y ${WIDTH}x$HEIGHT"
    # Qt centres in whole logical pixels.
    # shellcheck disable=SC2017
    local x=$(((screenWidth / ratio - width) / 2 * ratio))
    # shellcheck disable=SC2017
    local y=$(((screenHeight / ratio - height) / 2 * ratio))
    local expected="$x,$y $((width * ratio))x$((height * ratio))"
    [ "$seen" = "$expected" ] || fail "\"$title\" is at $seen, not $expected"
}

# The colour of one pixel of the screen, as "red,green,blue".
screen_pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- \
        | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1,\2,\3/p'
}
shows_colour() {
    [ "$(screen_pixel "$1" "$2")" = "$3" ]
}

# Waits for the window's first paint: its ground's colour at that window point.
wait_for_paint() {
    local what=$1 x=$2 y=$3 colour=$4
    wait_until 20 "$what never showed its ground $colour at $x,$y" \
        shows_colour $((X + x)) $((Y + y)) "$colour"
}

# Whether the screen shows the picture file at that screen point, pixel for pixel, over the
# area given in the picture as WIDTHxHEIGHT+LEFT+TOP.
shows_picture() {
    local picture=$1 x=$2 y=$3 area=$4
    local size=${area%%+*} offset=${area#*+}
    import -window root -crop "$size+$((x + ${offset%+*}))+$((y + ${offset#*+}))" +repage \
        "$work/shown.png"
    convert "$picture" -crop "$area" +repage "$work/expected.png"
    [ "$(compare -metric AE "$work/shown.png" "$work/expected.png" null: 2>&1)" = 0 ]
}

# The main menu and the board at a density of 1 or 2, with a bottle placed in a hole.
#     play_at_density RATIO PICTURE_SUFFIX SCREENSHOT_SUFFIX
play_at_density() {
    local ratio=$1 density=$2 name=$3
    "${wine[@]}" "$exe" &
    game=$!
    expect_centred "Code Pelmar  Main Menu" mainMenu "$ratio"
    wait_for_paint "the main menu" $((4 * ratio)) $((130 * ratio)) 0,128,0
    import -window root "$shots/mainmenu$name.png"

    xdotool mousemove --sync $((X + 112 * ratio)) $((Y + 196 * ratio)) click 1 # Play
    expect_centred "Code Pelmar  Game" board "$ratio"
    # Asked of Windows: without a window manager, Wine 10 leaves a hidden window's X window
    # mapped, under the board.
    ! "${wine[@]}" "$windowShown" "Code Pelmar  Main Menu" \
        || fail "the main menu stayed on screen after Play"
    wait_for_paint "the board" $((700 * ratio)) $((480 * ratio)) 0,198,0
    board=$WINDOW

    # Bottle 7 from the palette into the first hole. Its right half, which no mug covers,
    # is the picture file made for this density.
    xdotool mousemove --sync $((X + 20 * ratio)) $((Y + 340 * ratio)) click 1
    xdotool mousemove --sync $((X + 357 * ratio)) $((Y + 37 * ratio)) click 1
    local picture=$art/pictures/Bottle7$density.png
    wait_until 10 "the first hole does not show $(basename "$picture") pixel for pixel" \
        shows_picture "$picture" $((X + 297 * ratio)) $((Y + 17 * ratio)) \
        "$((40 * ratio))x$((88 * ratio))+$((40 * ratio))+0"
    import -window root "$shots/board$name.png"
}

close_board() {
    # To the window with the input focus: Wine 10 refuses keys sent to the window itself.
    xdotool windowfocus --sync "$board" key alt+F4
    wait_for_end "$game" 30 "the board closed"
    game=
    [ "$STATUS" -eq 0 ] || fail "the program ended with status $STATUS after its board was closed"
}

play_at_density 1 "" ""

# The first image of the icon that Wine hands on to the X desktop, 32 px, as ARGB words,
# against the icon's own: every opaque pixel the same, every other one clear.
read -r -a words < <(xprop -id "$board" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON \
    | sed 's/^_NET_WM_ICON=//; s/,/ /g')
[ "${words[0]:-}" = 32 ] && [ "${words[1]:-}" = 32 ] && [ ${#words[@]} -ge 1026 ] \
    || fail "the board's window icon has no 32 px image first"
printf '%08x\n' "${words[@]:2:1024}" >"$work/shown"
convert "$art/icons/AppIcon32.png" -depth 8 RGBA:- | od -An -v -tu1 -w4 \
    | awk '{ if ($4 == 255) printf "ff%02x%02x%02x\n", $1, $2, $3; else print "clear" }' >"$work/mug"
mismatches=$(paste "$work/mug" "$work/shown" \
    | awk '$1 == "clear" ? substr($2, 1, 2) != "00" : $1 != $2' | wc -l)
[ "$mismatches" -eq 0 ] || fail "the board's window icon differs from the mug in $mismatches pixels"
close_board

# Windows at 200 %.
"${wine[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null
new_session
play_at_density 2 @2x -192dpi
close_board
"${wine[@]}" reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null
new_session

# With no standard output or error at all, as when started from Explorer, "--version"
# answers in a message box that names the game and its version, and ends with status 0 once
# it is closed.
"${wine[@]}" "$exe" --version >&- 2>&- &
game=$!
find_window "Code Pelmar" "$game" 60
import -window root "$shots/version.png"
said=$("${wine[@]}" "$boxText" "Code Pelmar" 30 | tr -d '\r') || fail "no --version box: $said"
[ "$said" = "Code Pelmar $version" ] || fail "the --version box says \"$said\", not \"Code Pelmar $version\""
# Return presses OK, once the box takes keys: nothing on screen says when it does, so Return
# goes again at each look until the program has ended.
closes_on_return() {
    has_ended "$game" && return 0
    xdotool key --window "$WINDOW" Return 2>/dev/null
    return 1
}
wait_until 30 "the message box did not close on Return" closes_on_return
wait_for_end "$game" 1 "--version in a message box"
game=
[ "$STATUS" -eq 0 ] || fail "--version in a message box ended with status $STATUS"

# Through a pipe, the usage line names the program's folder in UTF-8.
mv "$folder" "$work/Hra Česká"
exe="$work/Hra Česká/CodePelmar.exe"
"${wine[@]}" "$exe" --help | cat >"$work/help" || fail "--help ended with status ${PIPESTATUS[0]}"
grep -q '^Usage: .*Hra Česká' "$work/help" \
    || fail "the usage line does not name \"Hra Česká\" in UTF-8: $(grep -a '^Usage' "$work/help")"

# Options unknown to the game and to Qt on Windows, such as the X11 platform's "-display",
# are refused with status 2 in two lines on standard error.
for option in --no-such-option "-display :0"; do
    status=0
    # shellcheck disable=SC2086 # the option and its value are words
    "${wine[@]}" "$exe" $option >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 2 ] || fail "$option: status $status, expected 2"
    [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" -eq 2 ] && grep -q -- '--help' "$work/err" \
        || fail "$option printed: $(cat "$work/out" "$work/err")"
done
echo "PASS: main menu and board in real windows under Wine at 96 and 192 dpi, and the command line; screenshots in $shots"
