# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks what a screen reader gets on the accessibility bus (AT-SPI) against what a sighted
user reads: for every window that showeverywindow put up, each visible text it listed must be
somewhere in that window's accessible tree, as an object's name, its description, or its text
(a line of it). Finds the program and its windows on the bus by polling. Where the program
lists texts as missing (it hid them on purpose), exactly those must be missing.
Usage: check_every_window.py EXPECTED.json PROGRAM_PID"""

import json
import os
import re
import sys
import time

import pyatspi

TIMEOUT = 60.0


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    return True


def wait_for(what, found, pid):
    deadline = time.monotonic() + TIMEOUT
    while True:
        result = found()
        if result:
            return result
        if not alive(pid):
            sys.exit(f"the program ended before {what}")
        if time.monotonic() > deadline:
            sys.exit(f"timed out waiting for {what}")
        time.sleep(0.1)


def read_expected(path):
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Nomenkin":
            return app
    return None


def windows_on_bus(expected):
    """The bus object of each expected window, matched by title and description; None until
    all are there."""
    app = application()
    if app is None:
        return None
    frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
    matched = {}
    for window in expected:
        for frame in frames:
            if (frame is not None and frame.name == window["title"]
                    and frame.description == window["description"]):
                matched[window["window"]] = frame
                break
        else:
            return None
    return matched


def reachable(acc, out, depth=0):
    """Every name, description and text in the tree under acc."""
    if acc is None or depth > 40:
        return
    for s in (acc.name, acc.description):
        if s:
            out.add(s.strip())
    try:
        text = acc.queryText()
        content = text.getText(0, -1)
    except NotImplementedError:
        content = ""
    if content:
        out.add(content.strip())
        out.update(line.strip() for line in content.splitlines())
    for i in range(acc.childCount):
        reachable(acc.getChildAtIndex(i), out, depth + 1)


def words(text):
    """A text as a screen reader's user hears it: its words, in lower case."""
    return " ".join(re.findall(r"\w+", text.casefold()))


def is_reachable(text, found):
    """Whether the text is one of the strings found, or its words begin a run of words in one
    (a button "Del" whose name is "Delete alias"; a swatch "white" named "background white")."""
    if text in found:
        return True
    wanted = words(text)
    if not wanted:
        return any(text in s for s in found)
    pattern = re.compile(r"(?:^| )" + re.escape(wanted))
    return any(pattern.search(words(s)) for s in found)


def main():
    expected_path, pid = sys.argv[1], int(sys.argv[2])
    expected = wait_for("its windows were listed", lambda: read_expected(expected_path), pid)
    on_bus = wait_for("every window was on the bus", lambda: windows_on_bus(expected), pid)
    faults = []
    for window in expected:
        found = set()
        reachable(on_bus[window["window"]], found)
        missing = [t for t in window["texts"] if not is_reachable(t, found)]
        hidden = window.get("missing", [])
        if sorted(missing) != sorted(hidden):
            faults.append(f"{window['window']}: not on the bus: "
                          + ", ".join(repr(t) for t in missing)
                          + (f" (expected missing: {', '.join(repr(t) for t in hidden)})"
                             if hidden else ""))
        print(f"{window['window']}: {len(window['texts']) - len(missing)} of "
              f"{len(window['texts'])} texts reachable")
    if faults:
        print("\n".join(faults), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
