# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Code Pelmar tests: what the test scripts share, sourced by them.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Fails unless each command named is installed, naming the Debian package that has it:
#     require_commands lintian:lintian Xvfb:xvfb
require_commands() {
    local pair
    for pair in "$@"; do
        command -v "${pair%%:*}" >/dev/null \
            || fail "${pair%%:*} is missing: install the Debian package ${pair#*:}"
    done
}

# Fails unless each Debian package named, one that no command stands for, is installed.
require_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' \
            || fail "install the Debian package $package"
    done
}

# Waits until the command succeeds, trying it about ten times a second, and fails with the
# message given when it has not within the number of seconds given:
#     wait_until SECONDS MESSAGE COMMAND [ARGUMENT...]
wait_until() {
    local seconds=$1 message=$2
    shift 2
    within "$seconds" "$@" || fail "$message"
}

# The same wait, returning 1 instead when the time is up, for a caller that then says what
# is left:   within SECONDS COMMAND [ARGUMENT...]
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Sets POINT to the point of a window's control in frame/windows.json, the table the game is
# built from and the C++ drivers and the page's tests press the windows by, as "X Y" in the
# window's own pixels, or to a window's size as "WIDTH HEIGHT" (python3 reads it):
#     table_point WINDOW CONTROL     e.g. table_point mainMenu play, table_point board size
table_point() {
    POINT=$(python3 -c 'import json, sys; print(*json.load(open(sys.argv[1]))[sys.argv[2]][sys.argv[3]])' \
        "$(dirname "${BASH_SOURCE[0]}")/../frame/windows.json" "$1" "$2") \
        || fail "no point $2 of $1 in frame/windows.json"
}

# Sets WINDOW to the one mapped window on the X display that is titled exactly TITLE and
# belongs to process PID, a child of this shell, and X, Y, WIDTH and HEIGHT to its place
# and size. Fails when the process ends first, or when no such window appears within the
# number of seconds given; a program that ended is quoted from its error output, where the
# file that holds it is named:   find_window TITLE PID SECONDS [ERROR_FILE]
find_window() {
    local title=$1 pid=$2 seconds=$3 errors=${4:-/dev/null}
    WINDOW=
    wait_until "$seconds" "no window \"$title\" appeared within $seconds s" \
        window_or_end "$title" "$pid"
    if [ -z "$WINDOW" ]; then
        local status=0
        wait "$pid" || status=$?
        fail "the program ended with status $status before it showed \"$title\": $(cat "$errors")"
    fi
    window_geometry "$WINDOW"
}

# Sets X, Y, WIDTH and HEIGHT to the place and size of the X window given.
window_geometry() {
    local key value
    while IFS='=' read -r key value; do
        case $key in
            X | Y | WIDTH | HEIGHT) printf -v "$key" '%s' "$value" ;;
        esac
    done < <(xdotool getwindowgeometry --shell "$1")
}

window_or_end() {
    local found
    kill -0 "$2" 2>/dev/null || return 0
    found=$(xdotool search --all --onlyvisible --pid "$2" --name "^$1\$" 2>/dev/null) || return 1
    [ "$(wc -l <<<"$found")" -eq 1 ] || fail "several windows \"$1\": $found"
    WINDOW=$found
}

# Waits for process PID, a child of this shell, to end within the number of seconds given,
# and sets STATUS to its exit status; WHAT names the run in the failure:
#     wait_for_end PID SECONDS WHAT
wait_for_end() {
    wait_until "$2" "$3: the program went on for $2 s" has_ended "$1"
    STATUS=0
    wait "$1" || STATUS=$?
}

has_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Starts a private X server without a window manager (Debian's xvfb) and exports DISPLAY
# naming it; stop_x_server ends it. The server picks a free display itself, listens on no
# network port, and must not reset when its last client leaves: a program that connects
# during the reset, as one does while xdotool looks for its window, loses its connection or
# what it set up.   start_x_server [WIDTHxHEIGHTxDEPTH]
start_x_server() {
    require_commands Xvfb:xvfb
    X_SERVER_FOLDER=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp -noreset \
        3>"$X_SERVER_FOLDER/display" 2>"$X_SERVER_FOLDER/log" &
    X_SERVER=$!
    wait_until 10 "Xvfb did not start within 10 s" x_server_ready
    DISPLAY=:$(cat "$X_SERVER_FOLDER/display")
    export DISPLAY
}

x_server_ready() {
    [ -s "$X_SERVER_FOLDER/display" ] && return 0
    has_ended "$X_SERVER" && fail "Xvfb did not start: $(cat "$X_SERVER_FOLDER/log")"
    return 1
}

stop_x_server() {
    [ -n "${X_SERVER:-}" ] || return 0
    kill "$X_SERVER" 2>/dev/null || true
    wait "$X_SERVER" 2>/dev/null || true
    rm -rf "$X_SERVER_FOLDER"
    X_SERVER=
}
