# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Code Pelmar: Qt for WebAssembly, built once with Debian's emscripten into a cache folder and
# reused afterwards: static, single-threaded, without the modules the game leaves unused.
# Sourced by tools/web.

source "$(dirname "${BASH_SOURCE[0]}")/qtcache.sh"

WEB_EMSCRIPTEN=/usr/share/emscripten
WEB_TOOLCHAIN=$WEB_EMSCRIPTEN/cmake/Modules/Platform/Emscripten.cmake

# The cache folder of the Qt for WebAssembly that matches the host Qt.
web_qt_cache() {
    local version
    version=$(qt_version)
    echo "$(qt_cache_root)/qt-${version%%+*}-wasm-emscripten"
}

# Qt finds emscripten through $EMSDK, laid out as the upstream SDK is: Debian's emscripten
# seen as upstream/emscripten, and a .emscripten naming that folder. Node finds Debian's own
# modules (acorn among them) through NODE_PATH, and emscripten runs on Debian's own Python.
# Exports all three. Emscripten's system libraries come prebuilt with Debian's package, in
# its own cache (/usr/share/emscripten/cache, which its configuration freezes): nothing of
# them is built into a user's home.
web_use_emscripten() {
    local cache=$1
    local sdk=$cache/emsdk
    local tools=$sdk/upstream/emscripten
    mkdir -p "$cache"
    mkdir -p "$tools"
    local entry
    for entry in "$WEB_EMSCRIPTEN"/* /usr/bin/emcc /usr/bin/em++ /usr/bin/emar /usr/bin/emranlib; do
        ln -sfn "$entry" "$tools/$(basename "$entry")"
    done
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$sdk/.emscripten"
    export EMSDK=$sdk
    export NODE_PATH=/usr/share/nodejs
    export EMSDK_PYTHON=/usr/bin/python3
}

web_qt_configure_options() {
    qt_configure_options "$1" "$WEB_TOOLCHAIN"
    printf '%s\n' -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DFEATURE_thread=OFF -DFEATURE_egl=ON \
        -DFEATURE_tabletevent=OFF
}

# Prints the prefix of a Qt for WebAssembly matching the host Qt and the machine's emscripten,
# building it first when the cache has none built with the present options.
web_qt_prefix() {
    local version cache
    version=$(qt_version)
    cache=$(web_qt_cache)
    web_use_emscripten "$cache"
    local options
    options=$(web_qt_configure_options "$cache/prefix")
    local emscripten recipe
    emscripten=$(emcc --version)
    recipe=$(printf '%s\n%s\n%s\n' "$version" "$options" "${emscripten%%$'\n'*}" \
        | cat - "$WEB_TOOLCHAIN" | sha256sum | cut -d' ' -f1)
    qt_cached_prefix "Qt for WebAssembly" "$cache" "$recipe" "$options"
}
