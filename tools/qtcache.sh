# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Code Pelmar: a Qt for another platform, built once from Debian's own qtbase source into a
# cache folder outside the tree and reused afterwards. Sourced by tools/windowsqt.sh and
# tools/webqt.sh, which give the platform's settings.
#
# The system's Qt of the same version serves as the host tools (moc, rcc, uic), so only the
# platform's libraries and plugins are built.

# A failing command stops the script inside $(...) too, as it does outside: a prefix read
# with qt=$(windows_qt_prefix ...) is never one whose making failed half-way.
shopt -s inherit_errexit

qt_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev
}

# The folder that holds the caches, each Qt's and the source they share.
qt_cache_root() {
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/codepelmar"
}

# Writes a deb-src entry for every deb entry of the machine's own apt sources into the folder
# given, so the source comes from wherever this machine takes its binary packages. Each call
# writes the two files afresh.
qt_write_deb_src() {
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

# Fetches and unpacks the qt6-base source package of the given version into the folder given,
# through an apt configuration of its own, so the machine's apt lists stay as they were.
qt_fetch_source() {
    local folder=$1 version=$2
    local apt=$folder/apt
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    qt_write_deb_src "$apt/sources.list.d" || return 1
    local options=(-o Dir::Etc::SourceList=/dev/null
                   -o Dir::Etc::SourceParts="$apt/sources.list.d"
                   -o Dir::State::Lists="$apt/lists"
                   -o Dir::Cache="$apt/cache")
    apt-get "${options[@]}" update -q || return 1
    rm -rf "$folder/source"
    mkdir -p "$folder/source"
    (cd "$folder/source" && apt-get "${options[@]}" source -q "qt6-base=$version")
}

# The unpacked Qt source under a folder, "" before it is fetched.
qt_find_source() {
    local found
    found=$(find "$1/source" -mindepth 2 -maxdepth 2 -name CMakeLists.txt 2>/dev/null || true)
    [ -z "$found" ] || dirname "${found%%$'\n'*}"
}

# Prints the folder of the host Qt's own source, fetching it the first time. The builds and
# the licence notices the packages carry are taken from it.
qt_source() {
    local version folder source
    version=$(qt_version)
    folder=$(qt_cache_root)/qt-${version%%+*}-source
    source=$(qt_find_source "$folder")
    if [ -z "$source" ]; then
        mkdir -p "$folder"
        echo "Fetching Qt's source (log: $folder/fetch.log)" >&2
        qt_fetch_source "$folder" "$version" >"$folder/fetch.log" 2>&1 || {
            echo "Fetching Qt's source failed; the end of $folder/fetch.log:" >&2
            tail -n 30 "$folder/fetch.log" >&2
            return 1
        }
        source=$(qt_find_source "$folder")
    fi
    echo "$source"
}

# The configure options every platform's Qt shares, one a line: static, Release, the host Qt
# as its tools, Qt's own copies of the image and text libraries, and without the modules the
# game leaves unused. Each platform adds its own after them.
qt_configure_options() {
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
        -DFEATURE_vulkan=OFF
}

# Unpacks the cache folder that $CODE_PELMAR_QT_SEED holds for this recipe, named after the
# cache and the recipe's first 12 hex digits, and keeps it only when the recipe it was built
# with is this one.
qt_unpack_seed() {
    local cache=$1 recipe=$2 label=$3
    [ -n "${CODE_PELMAR_QT_SEED:-}" ] || return 1
    local seed=$CODE_PELMAR_QT_SEED/$(basename "$cache")-${recipe:0:12}.tar.xz
    if [ ! -f "$seed" ]; then
        echo "No prebuilt $label at $seed" >&2
        return 1
    fi
    echo "Unpacking $label from $seed" >&2
    rm -rf "$cache/prefix" "$cache/built"
    tar -xJf "$seed" -C "$cache" || return 1
    if [ "$(cat "$cache/built" 2>/dev/null)" != "$recipe" ]; then
        echo "$seed was built with another recipe than $recipe" >&2
        rm -rf "$cache/prefix" "$cache/built"
        return 1
    fi
}

# Writes the seed archive of a cache folder whose Qt is built into the folder given, named as
# qt_unpack_seed looks for it: prefix/ and built, without the source and build folders.
# Prints the archive's path.
qt_write_seed() {
    local cache=$1 folder=$2
    local recipe
    recipe=$(cat "$cache/built")
    local seed=$folder/$(basename "$cache")-${recipe:0:12}.tar.xz
    mkdir -p "$folder"
    tar -cJf "$seed" -C "$cache" --sort=name --owner=0 --group=0 --numeric-owner prefix built
    echo "$seed"
}

# Writes the build's output, read from standard input, into the log given, and shows how
# far the build has come on one line of a terminal (a line a minute elsewhere): its phase,
# Ninja's step N of M while compiling, and the time since it started. It ends when the
# build's output does.
qt_show_progress() {
    local log=$1 label=$2
    local start=$SECONDS interval=60 ending=$'\n'
    if [ -t 2 ]; then
        interval=1
        ending=$'\033[K\r'
    fi
    local phase=starting step= line= pending= shown=-1 status
    : >"$log"
    while true; do
        status=0
        IFS= read -r -t 1 line || status=$?
        if [ "$status" -gt 128 ]; then # a second without a whole line
            pending+=$line
        elif [ "$status" -eq 0 ] || [ -n "$pending$line" ]; then
            line=$pending$line
            pending=
            printf '%s\n' "$line" >>"$log"
            if [[ $line =~ ^phase\ (.*)\ [^\ ]*$ ]]; then
                phase=${BASH_REMATCH[1]}
            elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
                step=", step ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]}"
            fi
            [ "$status" -eq 0 ] || break
        else
            break
        fi
        local elapsed=$((SECONDS - start))
        if [ $((elapsed / interval)) -ne "$shown" ]; then
            shown=$((elapsed / interval))
            [ "$phase" = compiling ] || step=
            printf '%s: %s%s, %d:%02d elapsed%s' "$label" "$phase" "$step" \
                $((elapsed / 60)) $((elapsed % 60)) "$ending" >&2
        fi
    done
    [ "$ending" = $'\n' ] || echo >&2
}

# Configures, builds and installs Qt from the source given with the options given, one a
# line. Each step checks its own outcome: the caller collects the output in the log.
qt_build() {
    local cache=$1 source=$2 options=$3
    rm -rf "$cache/build" "$cache/prefix"
    local configure=()
    mapfile -t configure <<<"$options"
    echo "phase configuring $(date -u +%FT%TZ)"
    cmake -S "$source" -B "$cache/build" "${configure[@]}" || return 1
    echo "phase compiling $(date -u +%FT%TZ)"
    nice -n 10 cmake --build "$cache/build" || return 1
    echo "phase installing $(date -u +%FT%TZ)"
    cmake --install "$cache/build" || return 1
    echo "phase done $(date -u +%FT%TZ)"
}

# Prints $cache/prefix once it holds a Qt built with the recipe given: as it is, unpacked from
# a prebuilt seed, or built here with the options given, its log beside it in the cache. The
# source is the one qt_source prints, or the one the function named fifth prints, given the
# cache folder.
qt_cached_prefix() {
    local label=$1 cache=$2 recipe=$3 options=$4 sourceFunction=${5:-qt_source}
    if [ "$(cat "$cache/built" 2>/dev/null)" = "$recipe" ]; then
        echo "$cache/prefix"
        return
    fi
    if qt_unpack_seed "$cache" "$recipe" "$label"; then
        echo "$cache/prefix"
        return
    fi

    local source
    source=$("$sourceFunction" "$cache") || return 1
    local log=$cache/build.log
    echo "Building $label once, into $cache (log: $log)" >&2
    rm -f "$cache/built"
    # In the foreground, where Ctrl+C reaches every process of the build. The build folder,
    # several GB, goes whether the build ends, fails or is stopped.
    if ! (
        trap 'rm -rf "$cache/build"' EXIT
        qt_build "$cache" "$source" "$options" 2>&1 | qt_show_progress "$log" "$label"
        [ "${PIPESTATUS[0]}" -eq 0 ]
    ); then
        rm -rf "$cache/prefix"
        echo "Building $label failed; the end of $log:" >&2
        tail -n 30 "$log" >&2
        return 1
    fi
    echo "$recipe" >"$cache/built"
    echo "$cache/prefix"
}
