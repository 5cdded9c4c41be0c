#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a vCard or CSV export with parsers nobody here wrote (Debian's python3-vobject, Python's
csv module) and prints its people as JSON: one list per person of the eight fields in list order
(name, nickname, height, age, phone, email, description, location) and the aliases.
Usage: readexports.py vcard|csv FILE"""
import csv
import json
import sys


def from_vcard(path):
    import vobject
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    people = []
    uids = set()
    for card in vobject.readComponents(text, validate=True):
        assert card.version.value == "3.0", "version 3.0"
        uid = card.uid.value
        assert uid not in uids, "each UID once"
        uids.add(uid)

        def one(name):
            values = card.contents.get(name.lower(), [])
            assert len(values) <= 1, name + " at most once"
            return values[0].value if values else ""

        nickname, aliases = "", []
        for line in card.contents.get("nickname", []):
            if "X-NOMENKIN-ALIAS" in [t.upper() for t in line.params.get("TYPE", [])]:
                aliases.append(line.value)
            else:
                assert not nickname, "one nickname"
                nickname = line.value
        adr = card.contents.get("adr", [])
        location = adr[0].value.city if adr else ""
        assert card.n.value.given == one("fn"), "N holds the name"
        people.append([one("fn"), nickname, one("x-nomenkin-height"), one("x-nomenkin-age"),
                       one("tel"), one("email"), one("note"), location, aliases])
    return people


def from_csv(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f, strict=True))
    header = rows[0]
    assert header[:8] == ["Name", "Nickname", "Height", "Age", "Phone", "Email", "Description",
                          "Location"], header[:8]
    assert header[8:] == ["Alias %d" % i for i in range(1, 51)], "alias columns"
    people = []
    for row in rows[1:]:
        assert len(row) == len(header), "a cell for every column"
        people.append(row[:8] + [[a for a in row[8:] if a]])
    return people


def main():
    kind, path = sys.argv[1], sys.argv[2]
    with open(path, "rb") as f:
        raw = f.read()
    assert b"\r\n" in raw and raw.count(b"\n") == raw.count(b"\r\n"), "CRLF line ends"
    people = from_vcard(path) if kind == "vcard" else from_csv(path)
    json.dump(people, sys.stdout, ensure_ascii=True)


main()
