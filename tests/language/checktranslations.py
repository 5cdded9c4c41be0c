#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when the committed translations are not complete and current.

checktranslations.py LUPDATE SOURCE_ROOT [--self-test]

lupdate is run over every source and header into a copy of translations/; the copy must equal
the committed files (no text added, changed or gone since), lupdate must warn of nothing, and
every committed message must be finished (no unfinished, vanished or obsolete entry), keep
every %1 and %n of its source and, where the source has an accelerator (&), have one too.
With --self-test it shows instead that each kind of fault is caught."""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = ("de", "fr", "es")
OPTIONS = ["-locations", "none", "-no-obsolete", "-tr-function-alias", "translate+=countedText"]


def sources(root):
    return sorted(str(p) for p in (root / "src").rglob("*") if p.suffix in (".cpp", ".h"))


def run_lupdate(lupdate, root, folder):
    """lupdate into the .ts files of folder; returns its warnings."""
    files = sources(root)
    runs = [
        files + ["-ts"] + [str(folder / f"nomenkin_{code}.ts") for code in LANGUAGES],
        ["-pluralonly"] + files + ["-ts", str(folder / "nomenkin_en.ts")],
    ]
    warnings = []
    for arguments in runs:
        done = subprocess.run([lupdate] + OPTIONS + arguments, capture_output=True, text=True)
        if done.returncode != 0:
            warnings.append(f"lupdate ended with {done.returncode}")
        for line in (done.stdout + done.stderr).splitlines():
            if "warning" in line.lower() or "error" in line.lower():
                warnings.append(line.strip())
    return warnings


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def message_faults(ts_file):
    faults = []
    code = ts_file.stem.split("_")[-1]
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{ts_file.name}: {name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                faults.append(f"{where} is {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [f.text or "" for f in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            if any(not form for form in forms):
                faults.append(f"{where} has an empty translation")
                continue
            for marker in sorted(set(re.findall(r"%\d+", source))):
                if any(marker not in form for form in forms):
                    faults.append(f"{where} lost {marker} in {code}")
            if "%n" in source and not any("%n" in form for form in forms):
                faults.append(f"{where} lost %n in {code}")
            if accelerators(source) and any(accelerators(form) != 1 for form in forms):
                faults.append(f"{where} has no single accelerator in {code}")
    return faults


def check(lupdate, root, committed):
    faults = []
    with tempfile.TemporaryDirectory() as temporary:
        copy = Path(temporary)
        for ts in committed.glob("nomenkin_*.ts"):
            shutil.copy(ts, copy / ts.name)
        faults += [f"lupdate: {w}" for w in run_lupdate(lupdate, root, copy)]
        for ts in sorted(copy.glob("nomenkin_*.ts")):
            if ts.read_bytes() != (committed / ts.name).read_bytes():
                faults.append(f"{ts.name} is not current: the sources' texts have changed "
                              "(cmake --build build --target update_translations, then translate)")
            faults += message_faults(ts)
    return faults


def self_test(lupdate, root):
    """Each fault, made in a copy of the translations, is found."""
    committed = root / "translations"
    de = (committed / "nomenkin_de.ts").read_text(encoding="utf-8")
    mutations = {
        "unfinished": lambda s: s.replace("<translation>&amp;Datei</translation>",
                                          '<translation type="unfinished"></translation>', 1),
        "lost %1": lambda s: s.replace("<translation>Spalte %1</translation>",
                                       "<translation>Spalte</translation>", 1),
        "not current": lambda s: s.replace("</TS>", "<context><name>Gone</name><message>"
                                           "<source>Gone</source><translation>Weg</translation>"
                                           "</message></context></TS>", 1),
        "accelerator": lambda s: s.replace("<translation>&amp;Datei</translation>",
                                           "<translation>Datei</translation>", 1),
    }
    failed = False
    for name, mutate in mutations.items():
        changed = mutate(de)
        if changed == de:
            print(f"self-test {name}: the fixture text to change is gone")
            failed = True
            continue
        with tempfile.TemporaryDirectory() as temporary:
            folder = Path(temporary)
            for ts in committed.glob("nomenkin_*.ts"):
                shutil.copy(ts, folder / ts.name)
            (folder / "nomenkin_de.ts").write_text(changed, encoding="utf-8")
            if not check(lupdate, root, folder):
                print(f"self-test {name}: the fault was not found")
                failed = True
    return 1 if failed else 0


def main():
    lupdate, root = sys.argv[1], Path(sys.argv[2]).resolve()
    if "--self-test" in sys.argv[3:]:
        return self_test(lupdate, root)
    faults = check(lupdate, root, root / "translations")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
