#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack from the build's install rules and checks it: lintian
# finds no error and no warning; its control fields (the shared libraries' packages worked
# out, the font, a long description) and its files (dpkg-deb); the copyright, changelog and
# manual page as Debian wants them; that apt would install it here with what it depends on
# (apt-get -s, nothing is installed); and that the program it carries starts.
# Usage: scripts/check-package.sh [BUILD_DIR]   (default: build/)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-"$top/build"}
id=org.nomenkin.Nomenkin

"$top/scripts/setup.sh" dpkg-dev lintian
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target nomenkin nomenkin_docs -j"$(nproc)" >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "check-package: $*" >&2
    exit 1
}

(cd "$build" && cpack -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1) ||
    { cat "$tmp/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$tmp"/out/nomenkin_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single nomenkin_*.deb"
deb=${debs[0]}

# 1. lintian: nothing worse than information (an override would have to say why).
lintian --fail-on error,warning --display-level '>=warning' "$deb" 2> >(grep -v 'root privileges' >&2) ||
    fail "lintian reports errors or warnings"

# 2. The control fields.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = nomenkin ] || fail "the package is named $(field Package)"
[ "$(field Version)" = 1.2 ] || fail "the package's version is $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
depends=$(field Depends)
for needed in fonts-liberation2 qt6-translations-l10n libc6 libqt6core6 libqt6gui6 libqt6widgets6 libfontconfig1; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[ "$(field Description | wc -l)" -gt 3 ] || fail "the package has no long description"

# 3. Its files: root's, no maintainer scripts (so removing it leaves nothing behind).
dpkg-deb --contents "$deb" >"$tmp/contents"
for path in usr/bin/nomenkin usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/256x256/apps/$id.png \
    usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/doc/nomenkin/copyright \
    usr/share/doc/nomenkin/changelog.gz usr/share/man/man1/nomenkin.1.gz \
    usr/share/bash-completion/completions/nomenkin usr/libexec/nomenkin/nomenkin-window.so \
    usr/libexec/nomenkin/nomenkin-pdf.so usr/libexec/nomenkin/nomenkin-sync.so; do
    grep -q " \./$path\$" "$tmp/contents" || fail "the package lacks /$path"
done
if awk '{print $2}' "$tmp/contents" | grep -vqx root/root; then
    fail "files not owned by root: $(awk '$2 != "root/root"' "$tmp/contents")"
fi
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "the control archive holds: $control"

mkdir "$tmp/root"
dpkg-deb --extract "$deb" "$tmp/root"
doc="$tmp/root/usr/share/doc/nomenkin"
head -n1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not machine-readable"
grep -q '/usr/share/common-licenses/GPL-3' "$doc/copyright" || fail "the copyright file does not point at GPL-3"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$tmp/root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream file does not declare GPL-3.0-or-later"
# gzip -9n: no file name and no time in the header, so the same sources give the same bytes.
for gz in "$doc/changelog.gz" "$tmp/root/usr/share/man/man1/nomenkin.1.gz"; do
    read -r flags t1 t2 t3 t4 < <(od -An -tu1 -j3 -N5 "$gz")
    [ $((flags & 8)) -eq 0 ] && [ "$t1$t2$t3$t4" = 0000 ] || fail "$(basename "$gz") carries a name or a time"
done
launcher="$tmp/root/usr/share/applications/$id.desktop"
grep -qxF "Exec=sh -c \"cd && exec '/usr/bin/nomenkin' \\\\\"\\\\\$@\\\\\"\" sh %f" "$launcher" ||
    fail "the packaged launcher does not start /usr/bin/nomenkin: $(grep '^Exec=' "$launcher")"
zcat "$doc/changelog.gz" | head -n1 | grep -q '^nomenkin (1\.2) ' || fail "the changelog is not for nomenkin 1.2"
[ -z "$(readelf -S "$tmp/root/usr/bin/nomenkin" | grep -E '\.debug_|\.symtab')" ] || fail "the program is not stripped"

# 4. apt would install it with everything it needs (simulated: nothing is installed).
apt-get -s install "$deb" >"$tmp/apt.log" 2>&1 || { cat "$tmp/apt.log" >&2; fail "apt-get -s install failed"; }
grep -q '^Inst nomenkin (1\.2 ' "$tmp/apt.log" || { cat "$tmp/apt.log" >&2; fail "apt would not install nomenkin"; }

# 5. The program it carries starts and paints its window.
(cd "$tmp" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp" NOMENKIN_QUIT_AFTER_FIRST_PAINT=1 \
    timeout 60 "$tmp/root/usr/bin/nomenkin" >"$tmp/run.log" 2>&1) ||
    { cat "$tmp/run.log" >&2; fail "the packaged program did not start"; }

# 6. Its command line answers with no display and loads no platform plugin.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QT_DEBUG_PLUGINS=1 \
    "$tmp/root/usr/bin/nomenkin" --version 2>"$tmp/version.log") ||
    { cat "$tmp/version.log" >&2; fail "the packaged program's --version failed"; }
[ "${version%%$'\n'*}" = "nomenkin 1.2" ] || fail "--version says: $version"
! grep -q '/platforms' "$tmp/version.log" || fail "--version loaded a platform plugin"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$tmp/root/usr/bin/nomenkin" query -C "$top/examples" --no-header willa) ||
    fail "the packaged program's query failed"
[ "$answer" = $'willa@example.org\tWilhelmina Quackenbush\tfamily' ] ||
    fail "the packaged program's query answers: $answer"
head -n1 "$tmp/root/usr/share/bash-completion/completions/nomenkin" | grep -vq '^#!' ||
    fail "the bash completion file starts with #!"

echo "check-package: $(basename "$deb") builds, passes lintian, depends on $depends, and apt would install it"
