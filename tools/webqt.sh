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

# The patch applied to a copy of Qt's source that only this build uses: the platform plug-in
# carries no faces of its own (the game brings its own), Qt Widgets no style images (the
# standard icons of dialogs, docks and tool bars the game never shows), the JPEG plug-in no
# encoder (the game saves no picture), Qt Core no SHA-3 (nothing the game reaches asks for
# it), and the includes and guards a build without buttons, scroll areas and style sheets
# needs.
WEB_QT_PATCH=$(dirname "${BASH_SOURCE[0]}")/webqt.patch

# Small rather than fast: -Oz everywhere, and every part of Qt the game cannot reach turned
# off, which takes its code out of the page. docs/browser.md says why each one can go.
web_qt_configure_options() {
    qt_configure_options "$1" "$WEB_TOOLCHAIN"
    printf '%s\n' -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DFEATURE_thread=OFF -DFEATURE_egl=ON \
        -DFEATURE_tabletevent=OFF \
        -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON \
        "-DCMAKE_C_FLAGS_RELEASE=-Oz -DNDEBUG" \
        "-DCMAKE_CXX_FLAGS_RELEASE=-Oz -DNDEBUG"
    local feature
    for feature in \
        accessibility animation gestures whatsthis effects \
        mimetype_database datetimeparser jalalicalendar hijricalendar islamiccivilcalendar \
        cssparser texthtmlparser textmarkdownreader textmarkdownwriter textodfwriter pdf movie \
        imageformat_bmp imageformat_ppm imageformat_xbm raster_64bit raster_fp \
        undocommand standarditemmodel validator systemtrayicon \
        style_stylesheet style_windows \
        abstractbutton abstractslider buttongroup calendarwidget checkbox combobox \
        commandlinkbutton completer contextmenu datetimeedit dial dialog dialogbuttonbox \
        dockwidget fontcombobox formlayout graphicseffect graphicsview groupbox itemviews \
        keysequenceedit lcdnumber lineedit mainwindow mdiarea menu menubar progressbar \
        pushbutton radiobutton resizehandler rubberband scrollarea scrollbar scroller sizegrip \
        slider spinbox splashscreen splitter stackedwidget statusbar statustip \
        syntaxhighlighter tabbar tabwidget textbrowser textedit toolbar toolbox toolbutton \
        tooltip undoview wizard \
        sharedmemory systemsemaphore permissions \
        sessionmanager identityproxymodel transposeproxymodel concatenatetablesproxymodel \
        picture image_heuristic_mask image_text; do
        printf '%s\n' "-DFEATURE_$feature=OFF"
    done
}

# Prints the folder of the copy of Qt's source this build uses, made afresh from the shared
# source with the patch applied.
web_qt_source() {
    local cache=$1
    local source copy=$cache/source
    source=$(qt_source) || return 1
    rm -rf "$copy"
    cp -a "$source" "$copy" || return 1
    patch -d "$copy" -p1 --quiet <"$WEB_QT_PATCH" >&2 || return 1
    echo "$copy"
}

# Prints the prefix of a Qt for WebAssembly matching the host Qt and the machine's emscripten,
# building it first when the cache has none built with the present options and patch.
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
        | cat - "$WEB_TOOLCHAIN" "$WEB_QT_PATCH" | sha256sum | cut -d' ' -f1)
    qt_cached_prefix "Qt for WebAssembly" "$cache" "$recipe" "$options" web_qt_source
}
