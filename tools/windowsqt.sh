# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Code Pelmar: Qt for Windows, built once from Debian's own qtbase source into a cache folder
# outside the tree and reused afterwards. Sourced by tools/windows.
#
# The system's Qt of the same version serves as the host tools (moc, rcc, uic), so only the
# Windows libraries and plugins are built: static, without the modules the game leaves unused.

windows_qt_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev
}

# Writes a deb-src entry for every deb entry of the machine's own apt sources into the folder
# given, so the source comes from wherever this machine takes its binary packages. Each call
# writes the two files afresh.
windows_qt_write_deb_src() {
    local list=$1/deb-src.list sources=$1/deb-src.sources
    local file
    : >"$list"
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$list"
    done
    : >"$sources"
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*[[:space:]]deb([[:space:]]|$)/ && !/(^|\n)Enabled:[[:space:]]*no/ {
                 sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src")
                 sub(/^\n/, "")
                 print
             }' "$file" >>"$sources"
    done
}

# Fetches and unpacks the qt6-base source package of the host Qt's exact version, through an
# apt configuration of its own, so the machine's apt lists stay as they were.
windows_qt_fetch_source() {
    local cache=$1 version=$2
    local apt=$cache/apt
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    windows_qt_write_deb_src "$apt/sources.list.d" || return 1
    local options=(-o Dir::Etc::SourceList=/dev/null
                   -o Dir::Etc::SourceParts="$apt/sources.list.d"
                   -o Dir::State::Lists="$apt/lists"
                   -o Dir::Cache="$apt/cache")
    apt-get "${options[@]}" update -q || return 1
    rm -rf "$cache/source"
    mkdir -p "$cache/source"
    (cd "$cache/source" && apt-get "${options[@]}" source -q "qt6-base=$version")
}

windows_qt_configure_options() {
    local prefix=$1 toolchain=$2
    local multiarch
    multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    printf '%s\n' \
        -G Ninja \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
        -DBUILD_SHARED_LIBS=OFF \
        -DQT_BUILD_EXAMPLES=OFF \
        -DQT_BUILD_TESTS=OFF \
        -DFEATURE_system_zlib=OFF \
        -DFEATURE_system_png=OFF \
        -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_freetype=ON \
        -DFEATURE_harfbuzz=ON \
        -DFEATURE_png=ON \
        -DFEATURE_jpeg=ON \
        -DFEATURE_gif=ON \
        -DFEATURE_ico=ON \
        -DFEATURE_sql=OFF \
        -DFEATURE_network=OFF \
        -DFEATURE_dbus=OFF \
        -DFEATURE_printsupport=OFF \
        -DFEATURE_concurrent=OFF \
        -DFEATURE_xml=OFF \
        -DFEATURE_vulkan=OFF \
        -DFEATURE_opengl=OFF \
        -DFEATURE_dynamicgl=OFF \
        -DFEATURE_tabletevent=OFF
}

# The cache folder of the Qt for Windows that matches the host Qt.
windows_qt_cache() {
    local version
    version=$(windows_qt_version)
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/codepelmar/qt-${version%%+*}-mingw-w64"
}

# The unpacked Qt source in a cache folder, "" before it is fetched.
windows_qt_source_folder() {
    local found
    found=$(find "$1/source" -mindepth 2 -maxdepth 2 -name CMakeLists.txt 2>/dev/null | head -n 1)
    [ -z "$found" ] || dirname "$found"
}

# Prints the folder of Qt's source, whose licence and attribution files the Windows package
# carries, fetching it first where a prebuilt Qt came without it.
windows_qt_source() {
    local cache source
    cache=$(windows_qt_cache)
    source=$(windows_qt_source_folder "$cache")
    if [ -z "$source" ]; then
        echo "Fetching Qt's source for its licence notices (log: $cache/source.log)" >&2
        windows_qt_fetch_source "$cache" "$(windows_qt_version)" >"$cache/source.log" 2>&1 || {
            echo "Fetching Qt's source failed; the end of $cache/source.log:" >&2
            tail -n 30 "$cache/source.log" >&2
            return 1
        }
        source=$(windows_qt_source_folder "$cache")
    fi
    echo "$source"
}

# Prints the prefix of a Qt for Windows matching the host Qt, building it first when the cache
# has none built with the present options. The build's log stays beside it in the cache.
windows_qt_prefix() {
    local toolchain=$1
    local version cache
    version=$(windows_qt_version)
    cache=$(windows_qt_cache)
    local prefix=$cache/prefix
    mkdir -p "$cache"

    # Qt's installed CMake files name the toolchain they were built with: a copy in the cache
    # keeps them working wherever the tree that holds the original goes.
    local cached_toolchain=$cache/mingw-w64-x86_64.cmake
    local options
    options=$(windows_qt_configure_options "$prefix" "$cached_toolchain")
    local recipe
    recipe=$(printf '%s\n%s\n' "$version" "$options" | cat - "$toolchain" | sha256sum | cut -d' ' -f1)
    if [ "$(cat "$cache/built" 2>/dev/null)" = "$recipe" ]; then
        echo "$prefix"
        return
    fi

    if windows_qt_unpack_seed "$cache" "$recipe"; then
        echo "$prefix"
        return
    fi

    local log=$cache/build.log
    echo "Building Qt $version for Windows once, into $cache (log: $log)" >&2
    windows_qt_build "$cache" "$version" "$toolchain" "$options" >"$log" 2>&1 &
    local build=$!
    windows_qt_show_progress "$log" "$build"
    wait "$build" || {
        echo "Building Qt for Windows failed; the end of $log:" >&2
        tail -n 30 "$log" >&2
        return 1
    }
    echo "$recipe" >"$cache/built"
    echo "$prefix"
}

# Unpacks the cache folder that $CODE_PELMAR_QT_SEED holds for this recipe, named after the
# cache and the recipe's first 12 hex digits, and keeps it only when the recipe it was built
# with is this one.
windows_qt_unpack_seed() {
    local cache=$1 recipe=$2
    [ -n "${CODE_PELMAR_QT_SEED:-}" ] || return 1
    local seed=$CODE_PELMAR_QT_SEED/$(basename "$cache")-${recipe:0:12}.tar.xz
    if [ ! -f "$seed" ]; then
        echo "No prebuilt Qt for Windows at $seed" >&2
        return 1
    fi
    echo "Unpacking Qt for Windows from $seed" >&2
    rm -rf "$cache/prefix" "$cache/built"
    tar -xJf "$seed" -C "$cache" || return 1
    if [ "$(cat "$cache/built" 2>/dev/null)" != "$recipe" ]; then
        echo "$seed was built with another recipe than $recipe" >&2
        rm -rf "$cache/prefix" "$cache/built"
        return 1
    fi
}

# Shows how far the build whose log is given has come, on one line of a terminal (a line a
# minute elsewhere), until the process given ends: its phase, Ninja's step N of M while
# compiling, and the time since it started.
windows_qt_show_progress() {
    local log=$1 build=$2
    local start=$SECONDS interval=60 ending=$'\n'
    if [ -t 2 ]; then
        interval=2
        ending=$'\033[K\r'
    fi
    while kill -0 "$build" 2>/dev/null; do
        local phase step
        phase=$(grep '^phase ' "$log" 2>/dev/null | tail -n 1 | sed 's/^phase \(.*\) [^ ]*$/\1/' || true)
        step=$(tail -c 4096 "$log" 2>/dev/null | grep -o '^\[[0-9]*/[0-9]*\]' | tail -n 1 \
            | sed 's,\[\(.*\)/\(.*\)\],\, step \1 of \2,' || true)
        local elapsed=$((SECONDS - start))
        [ "$phase" = compiling ] || step=
        printf 'Qt for Windows: %s%s, %d:%02d elapsed%s' "${phase:-starting}" "$step" \
            $((elapsed / 60)) $((elapsed % 60)) "$ending" >&2
        local waited=0
        while [ $waited -lt $interval ] && kill -0 "$build" 2>/dev/null; do
            sleep 1
            waited=$((waited + 1))
        done
    done
    [ "$ending" = $'\n' ] || echo >&2
}

# Each step checks its own outcome: the caller collects the output in the log.
windows_qt_build() {
    local cache=$1 version=$2 toolchain=$3 options=$4
    local prefix=$cache/prefix
    echo "phase fetching the source $(date -u +%FT%TZ)"
    rm -f "$cache/built"
    local source
    source=$(windows_qt_source_folder "$cache")
    if [ -z "$source" ]; then
        windows_qt_fetch_source "$cache" "$version" || return 1
        source=$(windows_qt_source_folder "$cache")
    fi
    cp "$toolchain" "$cache/mingw-w64-x86_64.cmake" || return 1
    rm -rf "$cache/build" "$prefix"
    local configure=()
    mapfile -t configure <<<"$options"
    echo "phase configuring $(date -u +%FT%TZ)"
    cmake -S "$source" -B "$cache/build" "${configure[@]}" || return 1
    echo "phase compiling $(date -u +%FT%TZ)"
    nice -n 10 cmake --build "$cache/build" -j2 || return 1
    echo "phase installing $(date -u +%FT%TZ)"
    cmake --install "$cache/build" || return 1
    rm -rf "$cache/build"
    echo "phase done $(date -u +%FT%TZ)"
}
