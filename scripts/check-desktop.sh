#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what `cmake --install` gives a desktop: installs into a temporary folder, validates the
# launcher and the AppStream file with the Freedesktop tools, checks that the icon is there at
# every size, and starts the program through the launcher's own Exec line to see that it runs
# in the home folder. Usage: scripts/check-desktop.sh [BUILD_DIR]   (default: build/)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-"$top/build"}
id=org.nomenkin.Nomenkin

"$top/scripts/setup.sh" desktop-file-utils appstream
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target nomenkin -j"$(nproc)" >/dev/null

tmp=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "check-desktop: $*" >&2
    exit 1
}

# 1. A packager's install: DESTDIR and the usual prefix.
dest="$tmp/dest"
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
share="$dest/usr/share"
launcher="$share/applications/$id.desktop"
metainfo="$share/metainfo/$id.metainfo.xml"
[ -x "$dest/usr/bin/nomenkin" ] || fail "the program is not installed in bin/"
[ -f "$launcher" ] || fail "no launcher at share/applications/$id.desktop"
[ -f "$metainfo" ] || fail "no AppStream file at share/metainfo/$id.metainfo.xml"

desktop-file-validate "$launcher"
appstreamcli validate --no-net "$metainfo"
appstreamcli validate-tree --no-net "$dest/usr"

grep -qxF "Exec=sh -c \"cd && exec '/usr/bin/nomenkin' \\\\\"\\\\\$@\\\\\"\" sh %f" "$launcher" ||
    fail "the launcher does not start /usr/bin/nomenkin in the home folder: $(grep '^Exec=' "$launcher")"
grep -qx "Icon=$id" "$launcher" || fail "the launcher's icon is not $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream file does not name the launcher $id.desktop"

# The icon: a PNG of the folder's size for each size, and the scalable drawing.
png_size() { # width x height from the PNG header
    local w h
    w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    echo "${w}x${h}"
}
for size in 16 32 48 64 128 256; do
    png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    [ "$(od -An -c -j1 -N3 "$png" | tr -d ' ')" = PNG ] || fail "$png is not a PNG"
    [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png")"
done
svg="$share/icons/hicolor/scalable/apps/$id.svg"
[ -f "$svg" ] || fail "no scalable icon"
grep -q '<svg' "$svg" || fail "$svg is not an SVG drawing"

# 2. A prefix whose path needs every kind of quoting the launcher uses, then the launcher run
# the way a desktop runs it: string escapes undone, %% made %, the quoted words split.
prefix="$tmp/odd place/it's \$HOME at 100% \`now\` \"quoted\""
cmake --install "$build" --prefix "$prefix" >/dev/null
odd="$prefix/share/applications/$id.desktop"
desktop-file-validate "$odd"
line=$(sed -n 's/^Exec=//p' "$odd")
line=${line//\\\\/\\}
line=${line//%%/%}
eval "words=($line)"
# Opened without a file, a desktop leaves the field code out.
[ "${words[-1]}" = "%f" ] || fail "the launcher does not pass the file it is opened with: $line"
unset 'words[-1]'
tryexec=$(sed -n 's/^TryExec=//p' "$odd")
[ "$tryexec" = "$prefix/bin/nomenkin" ] || fail "TryExec names $tryexec"

home="$tmp/home"
mkdir -p "$home"
cd /
HOME="$home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp" "${words[@]}" >"$tmp/out" 2>&1 &
pid=$!
for _ in $(seq 100); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null || true)" = "$prefix/bin/nomenkin" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the launcher's program ended at once: $(cat "$tmp/out")"
    sleep 0.1
done
[ "$(readlink "/proc/$pid/exe")" = "$prefix/bin/nomenkin" ] ||
    fail "the launcher did not start $prefix/bin/nomenkin"
cwd=$(readlink "/proc/$pid/cwd")
[ "$cwd" = "$home" ] || fail "the launcher started the program in $cwd, not in the home folder"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

# Opened with a list file: the program is given the file (and opens the window on it).
mkdir -p "$tmp/people"
cp "$top/examples/family.lst" "$tmp/people/family.lst"
HOME="$home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp" "${words[@]}" "$tmp/people/family.lst" \
    >"$tmp/out" 2>&1 &
pid=$!
for _ in $(seq 100); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null || true)" = "$prefix/bin/nomenkin" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the launcher's program ended at once on a file: $(cat "$tmp/out")"
    sleep 0.1
done
given=$(tr '\0' '\n' <"/proc/$pid/cmdline" | sed -n 2p)
[ "$given" = "$tmp/people/family.lst" ] || fail "the launcher passed the program '$given', not the file"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

echo "check-desktop: launcher, icon and AppStream file install and validate; the launcher starts the program in the home folder, with the file it is opened with"
