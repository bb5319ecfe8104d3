#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a pseudo-translation of a catalogue: every text marked at both
ends and made 40 % longer, its access key and placeholders kept, so a test
that shows the windows in it sees at once what was left untranslated.

usage: make_pseudo_ts.py CATALOGUE.ts OUT.ts"""

import math
import sys
import xml.etree.ElementTree as ET

START, END, PAD = "\u27e6", "\u27e7", "\u00b7"


def pseudo(text):
    return START + text + PAD * max(0, math.ceil(len(text) * 0.4) - 2) + END


def main():
    tree = ET.parse(sys.argv[1])
    root = tree.getroot()
    # Esperanto: a language no catalogue ships, with two plural forms.
    root.set("language", "eo")
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.clear()
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(source)
        else:
            translation.text = pseudo(source)
    tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
