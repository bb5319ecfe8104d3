#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks each shipped catalogue against the code: it is refreshed by lupdate
into a scratch copy, then every text must have a finished translation (none
unfinished, and none left from a text the code no longer has), keep the
source's placeholders (%1, %n, %L1) and give each access key (&) of a menu
or window (one context) to one entry only.

usage: translations_check.py LUPDATE SRC_DIR CATALOGUE.ts..."""

import collections
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(\d+|n)")
MNEMONIC = re.compile(r"&(.)")


def placeholders(text):
    return collections.Counter(m.group(0).replace("%L", "%") for m in PLACEHOLDER.finditer(text))


def mnemonic(text):
    """The access key of a caption, lower case, or None ("&&" is a plain &)."""
    for m in MNEMONIC.finditer(text.replace("&&", "")):
        if m.group(1).strip():
            return m.group(1).lower()
    return None


def check(catalogue):
    """The faults of one refreshed catalogue, one line each."""
    faults = []
    root = ET.parse(catalogue).getroot()
    if not root.get("language"):
        faults.append("the catalogue names no language")
    for context in root.iter("context"):
        name = context.findtext("name")
        keys = collections.defaultdict(list)  # translated key -> source keys
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "obsolete", "vanished", "missing"):
                faults.append(f"{where} is {kind}")
                continue
            forms = ([f.text or "" for f in translation.iter("numerusform")]
                     if message.get("numerus") == "yes" else [translation.text or ""])
            if any(not form for form in forms):
                faults.append(f"{where} has an empty translation")
                continue
            for form in forms:
                wanted = placeholders(source)
                if message.get("numerus") == "yes":
                    # A singular form may spell the one out instead of %n.
                    wanted.pop("%n", None)
                    got = placeholders(form)
                    got.pop("%n", None)
                else:
                    got = placeholders(form)
                if got != wanted:
                    faults.append(f"{where}: {form!r} has other placeholders")
                if (mnemonic(source) is None) != (mnemonic(form) is None):
                    faults.append(f"{where}: {form!r} gains or loses its access key")
            if mnemonic(forms[0]):
                keys[mnemonic(forms[0])].append((mnemonic(source), forms[0]))
        for key, entries in keys.items():
            # The same key twice only where the English has it twice too
            # (one caption in two menus of one context).
            if len({source_key for source_key, _ in entries}) > 1:
                faults.append(f"{name}: access key {key!r} on " +
                              ", ".join(repr(text) for _, text in entries))
    return faults


def main():
    lupdate, sources, catalogues = sys.argv[1], sys.argv[2], sys.argv[3:]
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for catalogue in map(pathlib.Path, catalogues):
            copy = pathlib.Path(scratch) / catalogue.name
            shutil.copyfile(catalogue, copy)
            # Without -no-obsolete: a text gone from the code stays, marked.
            subprocess.run([lupdate, "-silent", "-locations", "none", sources, "-ts", str(copy)],
                           check=True)
            for fault in check(copy):
                print(f"{catalogue.name}: {fault}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
