#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what a screen reader gets from every window over the real accessibility bus (AT-SPI):
# on a virtual display of its own and a private session bus, tests/ui/atspi/showeverywindow
# puts up every window with a list loaded and lists the texts a sighted user reads;
# check_every_window.py finds each of them on the bus as a name, a description or text.
# Part of the test suite (ctest's atspi_every_window); by hand:
#   scripts/check-atspi.sh [BUILD_DIR]            (default: build/; builds what it needs)
#   scripts/check-atspi.sh SHOW_PROGRAM CHECKER   (as ctest runs it)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ $# -eq 2 ]; then
    program=$1
    checker=$2
else
    build=${1:-"$top/build"}
    "$top/scripts/setup.sh" at-spi2-core dbus python3-pyatspi
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOMENKIN_TESTS=ON >/dev/null
    fi
    cmake --build "$build" --target showeverywindow -j"$(nproc)" >/dev/null
    program="$build/tests/ui/showeverywindow"
    checker="$top/tests/ui/atspi/check_every_window.py"
fi

work=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"

# A display of its own: Xvfb picks a free number and tells it, so parallel runs never race
# for one.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "check-atspi: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[ -s "$work/display" ] || { echo "check-atspi: Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
# The accessibility bus puts its socket here: private to this run as well.
export XDG_RUNTIME_DIR="$work/runtime"

cat >"$work/session.sh" <<'INNER'
#!/usr/bin/env bash
# Inside the private session bus: the program, then the check; the program ends with it.
set -uo pipefail
work=$1 program=$2 checker=$3
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" "$work/windows.json" >"$work/program.log" 2>&1 &
pid=$!
/usr/bin/python3 "$checker" "$work/windows.json" "$pid"
status=$?
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if [ $status -ne 0 ]; then
    echo "--- the program's output" >&2
    cat "$work/program.log" >&2
fi
exit $status
INNER
chmod +x "$work/session.sh"
# The session bus cannot raise its file limit in a container; that notice says nothing here.
dbus-run-session -- "$work/session.sh" "$work" "$program" "$checker" 2> >(grep -v --line-buffered "fd limit" >&2)
