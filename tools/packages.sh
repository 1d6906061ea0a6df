# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Code Pelmar: installs the Debian packages a command needs, only when some are missing.
# Sourced by the commands of tools/ that build, test or measure the game.

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q \
        && DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 \
            install -y --no-install-recommends "${missing[@]}"
}

# What building and running the game needs: the compiler, CMake with Ninja, Qt 6, the faces
# that stand in for the fonts the windows ask for, and git for the commit's time that the
# built files' dates come from.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev fonts-comic-neue fonts-liberation2 fonts-dejavu-core
    git)

# What the tests need besides: the desktop entry check, the Windows resource compiler, the
# Debian package's build (cpack's DEB generator calls file) and checks, the second builder's
# clock and the comparison of two builds, a headless Wayland compositor with Qt's plug-in, and
# a private X server with the tools that find, inspect and close its windows, and fonttools for
# the browser's cut-down faces, checked on the desktop.
TEST_PACKAGES=(desktop-file-utils binutils-mingw-w64-x86-64 cpp dpkg-dev file lintian appstream
    faketime diffoscope-minimal weston qt6-wayland xvfb xdotool python3-xlib fonttools)

# What tools/windows needs to build Qt for Windows and the game with it: the MinGW-w64
# compilers, Debian's source tools for Qt's source package, xz for a prebuilt Qt's archive,
# Info-ZIP and NSIS for the zip and the installer, and the resource reader the tests check the
# executable with.
WINDOWS_BUILD_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
                        binutils-mingw-w64-x86-64 dpkg-dev perl xz-utils zip nsis icoutils)

# What tools/windows test needs besides: Wine, and a display with a pointer to drive, a
# window property reader and a camera for the real windows, and the second builder's clock and
# the comparison of two builds.
WINDOWS_TEST_PACKAGES=(wine64 xvfb xdotool x11-utils imagemagick faketime diffoscope-minimal)

# What tools/web needs to build Qt for WebAssembly and the game with it: emscripten (with
# node, whose Debian modules it loads), Debian's source tools for Qt's source package and
# patch for the browser's copy of it, the faces built into the program with the tools that
# find them and cut them down, and brotli and gzip for the compressed copies beside the
# page's files.
WEB_BUILD_PACKAGES=(emscripten nodejs python3 dpkg-dev patch fontconfig fonts-comic-neue fonts-liberation2
    fonttools brotli gzip)

# What tools/web test needs besides: the two browsers the page is played in, Chromium
# headless and Firefox in a window on a private X server.
WEB_TEST_PACKAGES=(chromium firefox-esr xvfb)

# Installs the npm packages that a folder's lockfile pins, only when they are not installed
# as pinned, through an npm cache in the project's cache folder rather than the user's home;
# npm itself, from Debian, where the machine has none.
ensure_npm_packages() {
    local folder=$1
    local stamp=$folder/node_modules/.installed-lockfile
    cmp -s "$folder/package-lock.json" "$stamp" && return 0
    command -v npm >/dev/null || ensure_packages npm
    echo "Installing the npm packages of $folder"
    (cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund \
        --cache "${XDG_CACHE_HOME:-$HOME/.cache}/codepelmar/npm") \
        && cp "$folder/package-lock.json" "$stamp"
}
