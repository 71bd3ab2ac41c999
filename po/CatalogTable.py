#!/usr/bin/env python3
"""Writes a catalog's translated entries as C++ table rows {"English", "translation"}, sorted by
the English's bytes (the program looks them up by binary search). Fuzzy, untranslated and header
entries are left out.  Usage: CatalogTable.py CATALOG.po OUTPUT.inc"""
import ast
import sys


def entries(path):
    entry, field, fuzzy = {}, None, False
    with open(path, encoding="utf-8") as po:
        for raw in po.read().splitlines() + [""]:
            line = raw.strip()
            if not line:
                if entry.get("msgid") and entry.get("msgstr") and not fuzzy:
                    yield entry["msgid"], entry["msgstr"]
                entry, field, fuzzy = {}, None, False
            elif line.startswith("#,") and "fuzzy" in line:
                fuzzy = True
            elif line.startswith("#"):
                continue
            elif line.startswith('"'):
                if field is None:
                    sys.exit(f"{path}: a string outside an entry: {raw}")
                entry[field] += ast.literal_eval(line)
            else:
                key, _, rest = line.partition(" ")
                if key not in ("msgid", "msgstr", "msgctxt", "msgid_plural") and not key.startswith("msgstr["):
                    sys.exit(f"{path}: not understood: {raw}")
                field = key
                entry[field] = ast.literal_eval(rest)


def literal(text):
    out = []
    for ch in text:
        out.append({'"': '\\"', "\\": "\\\\", "\n": "\\n", "\t": "\\t"}.get(ch, ch))
    return '"' + "".join(out) + '"'


def main():
    catalog, output = sys.argv[1], sys.argv[2]
    rows = sorted(entries(catalog), key=lambda e: e[0].encode("utf-8"))
    with open(output, "w", encoding="utf-8") as out:
        out.write(f"// Written from {catalog.rsplit('/', 1)[-1]} by CatalogTable.py; do not edit.\n")
        for english, translation in rows:
            out.write(f"{{{literal(english)}, {literal(translation)}}},\n")


main()
