# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Code Pelmar: a machine's apt sources, in either layout apt reads: one-line entries in
# sources.list and sources.list.d/*.list, as Debian 12's installer writes them, and deb822
# stanzas in sources.list.d/*.sources. Sourced by tools/freshmachine.

# Prints the Debian mirror of the apt folder given (/etc/apt for the machine's own): the
# first source of binary packages, in apt's order, for the release named itself (bookworm,
# not bookworm-updates or bookworm-security) with its main component, over a protocol that
# debootstrap reads. The main component tells Debian's archive from another vendor's that
# names its suite after the release ("bookworm stable"). Apt itself reads the sources, so
# options, comments and disabled stanzas count as they do for the machine. Says what is
# missing, and fails, where there is no such source.
#     apt_mirror APT_FOLDER RELEASE
apt_mirror() {
    local folder=$1 release=$2 targets mirror
    targets=$(apt-get -o Dir::Etc="$folder" indextargets --no-release-info \
        --format '$(TARGET_OF) $(RELEASE) $(COMPONENT) $(REPO_URI)') || {
        echo "apt could not read the package sources in $folder" >&2
        return 1
    }
    mirror=$(awk -v release="$release" '$1 == "deb" && $2 == release && $3 == "main" &&
        $4 ~ /^(https?|ftp|file):/ { print $4; exit }' <<<"$targets")
    [ -n "$mirror" ] || {
        echo "no Debian mirror in the package sources of $folder: no http, https, ftp or" \
            "file source of $release's main component in sources.list," \
            "sources.list.d/*.list or sources.list.d/*.sources" >&2
        return 1
    }
    echo "${mirror%/}"
}

# Gives a root the package sources of the apt folder given, in place of its own, with the
# suites of the one release turned to the other's (trixie-updates for bookworm-updates).
#     apt_sources_for_root APT_FOLDER ROOT_APT_FOLDER RELEASE ROOT_RELEASE
apt_sources_for_root() {
    local from=$1 to=$2 release=$3 rootRelease=$4
    rm -f "$to/sources.list"
    mkdir -p "$to/sources.list.d"
    [ ! -f "$from/sources.list" ] || cp "$from/sources.list" "$to/sources.list"
    [ ! -d "$from/sources.list.d" ] || cp -a "$from/sources.list.d/." "$to/sources.list.d/"
    [ "$release" != "$rootRelease" ] || return 0
    find "$to" -maxdepth 2 -type f \( -name '*.sources' -o -name '*.list' \) -print0 \
        | xargs -0 -r sed -i -E "s/\b$release(-[a-z]+)?\b/$rootRelease\1/g"
}
