# SPDX-FileCopyrightText: 2026 Pelmar Studio
# SPDX-License-Identifier: GPL-3.0-or-later
# Code Pelmar: a Debian minbase root of a given release, made once with debootstrap from the
# machine's own mirror and entered with chroot as root. Sourced by tools/freshmachine, and by
# tools/windows and tools/web, which build in a Debian 13 root on a machine of another release.

source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
source "$(dirname "${BASH_SOURCE[0]}")/aptsources.sh"

# The mark a whole root carries, naming its release: a root that debootstrap or the copies
# left half-made has none and is never entered.
DEBIAN_ROOT_MARK=.codepelmar-fresh-root

# The codename of a Debian release number.
debian_codename() {
    case $1 in
        12) echo bookworm ;;
        13) echo trixie ;;
        *) echo "no Debian $1: 12 or 13" >&2; return 1 ;;
    esac
}

# The release number of this machine, as /etc/os-release gives it.
debian_release() {
    (. /etc/os-release && echo "${VERSION_ID:-}")
}

# Makes a root of the release named by its codename at the folder given, unless it is there.
# It is made in a folder beside it and takes its name only once it is whole, with the mark.
# A root that is there but not whole, or of another release, is refused.
#     debian_root_make ROOT CODENAME
debian_root_make() {
    local root=$1 codename=$2
    if [ ! -e "$root" ]; then
        local making=$root.making
        [ ! -e "$making" ] || {
            echo "$making is the half-made root of a run that failed: remove it first" >&2
            return 1
        }
        ensure_packages debootstrap || { echo "debootstrap could not be installed" >&2; return 1; }
        local machine mirror
        machine=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
        [ -n "$machine" ] || { echo "/etc/os-release names no release codename" >&2; return 1; }
        mirror=$(apt_mirror /etc/apt "$machine") || return 1
        mkdir -p "$(dirname "$root")"
        echo "Making a Debian $codename root from $mirror in $making" >&2
        debootstrap --variant=minbase "$codename" "$making" "$mirror" >&2 || {
            echo "debootstrap of $codename from $mirror failed:" \
                "$making/debootstrap/debootstrap.log says why" >&2
            return 1
        }
        # The machine's own package sources and settings, in place of debootstrap's, so the
        # root reaches what the machine does; their suites are the root's release
        # (trixie-updates for bookworm-updates on a Debian 12 machine). Of apt's settings only
        # those that no package installed: the others come with the root's own packages, and
        # one of another release (appstream's) stops dpkg at a question about its changed
        # configuration file.
        apt_sources_for_root /etc/apt "$making/etc/apt" "$machine" "$codename"
        local setting
        for setting in /etc/apt/apt.conf.d/*; do
            dpkg -S "$setting" >/dev/null 2>&1 || cp -a "$setting" "$making/etc/apt/apt.conf.d/"
        done
        echo "$codename" >"$making/$DEBIAN_ROOT_MARK"
        mv "$making" "$root"
    fi
    [ -f "$root/$DEBIAN_ROOT_MARK" ] || {
        echo "$root is no whole root made by tools/freshmachine: remove it, or name another" >&2
        return 1
    }
    # The mark names the root's release; an unnamed one is of the time when every root was 12.
    local made_as
    made_as=$(cat "$root/$DEBIAN_ROOT_MARK")
    [ "${made_as:-bookworm}" = "$codename" ] || {
        echo "$root is a root of $made_as, not of $codename: name another" >&2
        return 1
    }
}

# Gives the root what reaching the network takes afresh on each entry: the machine's name
# servers, the certificate authorities it trusts, its own among them (so HTTPS to npm's
# registry reaches from the root what it reaches from the machine; ca-certificates keeps the
# local ones when the root installs it), and its npm settings.
debian_root_refresh() {
    local root=$1
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mkdir -p "$root/usr/local/share/ca-certificates" "$root/etc/ssl/certs"
    [ ! -d /usr/local/share/ca-certificates ] \
        || cp -a /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
    [ ! -f /etc/ssl/certs/ca-certificates.crt ] \
        || cp /etc/ssl/certs/ca-certificates.crt "$root/etc/ssl/certs/ca-certificates.crt"
    [ ! -f /etc/npmrc ] || cp /etc/npmrc "$root/etc/npmrc"
}

# Runs a command line in the root, in a mount namespace of its own: the machine's /proc, /sys
# and /dev, a /dev/shm of its own (the browsers need one), and each folder given after --bind
# at its own path, so that the paths a build writes are those it has outside. The mounts end
# with the command, and several commands may be in the same root at once. The environment is
# a clean one, with CI passed on.
#     debian_root_run ROOT [--bind FOLDER]... -- COMMAND_LINE
debian_root_run() {
    local root=$1
    shift
    local binds=()
    while [ "$1" = --bind ]; do
        binds+=("$2")
        shift 2
    done
    [ "$1" = -- ] && shift
    debian_root_refresh "$root"
    local mounts="set -e"
    local fs
    for fs in /proc /sys /dev /dev/pts "${binds[@]}"; do
        mkdir -p "$root$fs"
        mounts+="; mount --bind '$fs' '$root$fs'"
    done
    mounts+="; mount -t tmpfs -o mode=1777 shm '$root/dev/shm'"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    # Inside a chroot, whose / is no mount point, the propagation of / cannot be changed: the
    # namespace keeps its parent's there, private when that chroot is one entered here.
    local propagation=private
    "${sudo[@]}" unshare --mount --propagation private true 2>/dev/null || propagation=unchanged
    "${sudo[@]}" unshare --mount --propagation "$propagation" sh -c "$mounts; exec \"\$@\"" sh \
        chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 ${CI:+CI=$CI} \
        ${CODE_PELMAR_QT_SEED:+CODE_PELMAR_QT_SEED=$CODE_PELMAR_QT_SEED} \
        bash -c "$*" </dev/null
}

# On a machine of another release than 13, runs the tools/ command that calls it again inside
# a Debian 13 root kept in the project's cache folder, made the first time, with this tree,
# the prebuilt Qts' folder and the folders its arguments name at their own paths, and exits
# with its status. On Debian 13 it returns, and the command goes on here.
#     in_debian13_root "$0" "$@"
in_debian13_root() {
    [ "$(debian_release)" != 13 ] || return 0
    local command=$1
    shift
    local repo root
    repo=$(cd "$(dirname "$command")/.." && pwd)
    root=${XDG_CACHE_HOME:-$HOME/.cache}/codepelmar/debian-13-root
    debian_root_make "$root" trixie || exit 1
    local binds=(--bind "$repo") common
    # A worktree's history lives in its main checkout's .git, which the build reads too.
    common=$(git -C "$repo" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
    [ -z "$common" ] || [[ $common == "$repo"/* ]] || binds+=(--bind "$common")
    [ -z "${CODE_PELMAR_QT_SEED:-}" ] || binds+=(--bind "$CODE_PELMAR_QT_SEED")
    # A folder the command is given outside the tree, such as the pages tools/web bench
    # compares, is there at its own path too.
    local argument
    for argument in "$@"; do
        [[ $argument == /* && -d $argument && $argument != "$repo"/* ]] || continue
        binds+=(--bind "$argument")
    done
    echo "$(basename "$command") runs in the Debian 13 root $root" >&2
    local line
    printf -v line '%q ' "$repo/tools/$(basename "$command")" "$@"
    local status=0
    debian_root_run "$root" "${binds[@]}" -- "$line" || status=$?
    exit "$status"
}
