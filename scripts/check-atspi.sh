#!/usr/bin/env bash
# Shows what a screen reader gets from the main window over the real AT-SPI bus: the tree of
# accessible objects (role, name, description, label), then what gains the focus as Tab is
# pressed through the window, and the status bar's message after Load List. Runs on a virtual
# display with a private session bus; by hand, not part of the test suite.
# Usage: scripts/check-atspi.sh [BUILD_DIR]   (default: build/)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-"$top/build"}

"$top/scripts/setup.sh" at-spi2-core dbus python3-pyatspi xdotool
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target nomenkin -j"$(nproc)" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/lists" "$work/runtime"
chmod 700 "$work/runtime"

cat >"$work/walk.py" <<'EOF'
import subprocess, sys
import pyatspi
from gi.repository import GLib

def spoken(acc):
    labels = [r.getTarget(0).name for r in acc.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    text = f"{acc.getRoleName()} {acc.name!r}"
    if acc.description:
        text += f", {acc.description!r}"
    if labels:
        text += f" (labelled by {labels[0]!r})"
    return text

def tree(acc, depth=0):
    print("  " * depth + spoken(acc))
    for i in range(acc.childCount):
        tree(acc.getChildAtIndex(i), depth + 1)

apps = [a for a in pyatspi.Registry.getDesktop(0) if a and a.name == "Nomenkin"]
if not apps:
    sys.exit("Nomenkin is not on the accessibility bus")
print("== The accessible tree")
tree(apps[0])

print("== Pressing Tab through the main window, then Space on Load List")
keys = ["Tab"] * 19 + ["Tab"] * 16 + ["space"]  # round the window once, then to Load List
last_status = [None]

def on_event(ev):
    src = ev.source
    if ev.type.startswith("object:state-changed:focused") and ev.detail1 == 1:
        print("  focus:", spoken(src))
    elif (ev.type.startswith("object:property-change:accessible-name")
          and src.getRoleName() == "status bar" and src.name
          and src.name != last_status[0]):
        last_status[0] = src.name
        print("  status bar:", src.name)

def press():
    if not keys:
        pyatspi.Registry.stop()
        return False
    key = keys.pop(0)
    print("key", key)
    subprocess.run(["xdotool", "key", key], check=True)
    return True

pyatspi.Registry.registerEventListener(
    on_event, "object:state-changed:focused", "object:property-change:accessible-name")
GLib.timeout_add(300, press)
pyatspi.Registry.start()
EOF

cat >"$work/session.sh" <<EOF
#!/usr/bin/env bash
set -euo pipefail
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus=\$!
sleep 1
cd "$work/lists"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    "$build/src/nomenkin" >"$work/program.log" 2>&1 &
program=\$!
# No window manager runs here: give the window the keyboard focus directly.
xdotool search --sync --name '^Nomenkin\$' windowfocus --sync >/dev/null 2>&1 || true
sleep 1
status=0
/usr/bin/python3 "$work/walk.py" || status=\$?
kill \$program \$bus 2>/dev/null || true
exit \$status
EOF
chmod +x "$work/session.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$work/session.sh" 2> >(grep -v 'fd limit' >&2)
