# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Code Pelmar: Qt for Windows, built once into a cache folder and reused afterwards: static,
# without the modules the game leaves unused. Sourced by tools/windows.

source "$(dirname "${BASH_SOURCE[0]}")/qtcache.sh"

# Qt keeps libstdc++'s assertions, its default: they cost the game no size. The compiler's
# folder, which the C++ headers that report them are in, is mapped out as Qt's own are.
windows_qt_configure_options() {
    qt_configure_options "$1" "$2" -ffile-prefix-map=/usr/lib/gcc/x86_64-w64-mingw32/=
    printf '%s\n' -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_tabletevent=OFF
}

# Prints the prefix of a Qt for Windows matching the host Qt, building it first when the cache
# has none built with the present options and toolchain.
windows_qt_prefix() {
    local toolchain=$1
    local version cache
    version=$(qt_version)
    cache=$(qt_cache_root)/qt-${version%%+*}-mingw-w64
    mkdir -p "$cache"

    # Qt's installed CMake files name the toolchain they were built with: a copy in the cache
    # keeps them working wherever the tree that holds the original goes.
    local cached_toolchain=$cache/mingw-w64-x86_64.cmake
    cp "$toolchain" "$cached_toolchain" || return 1
    local options
    options=$(windows_qt_configure_options "$cache/prefix" "$cached_toolchain")
    local recipe
    recipe=$(printf '%s\n%s\n' "$version" "$options" | cat - "$toolchain" | sha256sum | cut -d' ' -f1)
    qt_cached_prefix "Qt for Windows" "$cache" "$recipe" "$options"
}
