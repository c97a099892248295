#!/usr/bin/env python3
"""Gives the localization table a column for each language of ELanguage.

    tools/l10n/expand_languages.py [--check] [--table FILE]

The table (assets/localization/Localization.csv) keeps every column and text
it has; missing language columns are added in ELanguage's order, and every
empty cell is filled from tools/l10n/translations/<column>.csv (Key,Text).
A key whose text is the same in every language (a language's own name, the
developer label) takes the English text. Placeholders ({0}, {1}...) and
markup tags (<color=...>, <sprite ...>) of a filled text must be those of the
English text.

Run it again after merging: it fills what it can and lists each key that
still has no text in some language (exit status 1). --check changes nothing
and only reports.
"""
import argparse
import csv
import io
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "assets", "localization", "Localization.csv")
TRANSLATIONS = os.path.join(ROOT, "tools", "l10n", "translations")

# ELanguage in value order, as the table names the columns.
LANGUAGES = [
    "English", "Vietnamese", "Indonesian", "Malay", "Thai", "Russian", "Hindi", "German", "French",
    "Spanish", "Italian", "Turkish", "Korean", "Japanese", "Chinese (Traditional)",
]
SAME_EVERYWHERE = re.compile(r"^(.*_language|txt_home_hack)$")
TOKEN = re.compile(r"\{\d+\}|<[^>]*>")


def tokens(text):
    return sorted(TOKEN.findall(text))


def read_translations(language):
    path = os.path.join(TRANSLATIONS, language + ".csv")
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    if not rows or rows[0] != ["Key", "Text"]:
        raise SystemExit(f"{path}: the header must be Key,Text")
    out = {}
    for n, row in enumerate(rows[1:], start=2):
        if len(row) != 2:
            raise SystemExit(f"{path}:{n}: expected 2 columns, got {len(row)}")
        if row[0] in out:
            raise SystemExit(f"{path}:{n}: {row[0]} appears twice")
        out[row[0]] = row[1]
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="report only, change nothing")
    parser.add_argument("--table", default=TABLE)
    args = parser.parse_args()

    with open(args.table, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    header = rows[0]
    if not header or header[0] != "Key" or "English" not in header:
        raise SystemExit(f"{args.table}: the header must start with Key and name English")
    columns = header[1:]
    order = columns + [l for l in LANGUAGES if l not in columns]
    # Known languages in ELanguage's order, any other column after them.
    order = [l for l in LANGUAGES if l in order] + [l for l in order if l not in LANGUAGES]
    index = {name: i for i, name in enumerate(columns)}
    english = index["English"]

    problems = []
    out_rows = [["Key"] + order]
    for n, row in enumerate(rows[1:], start=2):
        if not row or not row[0]:
            continue
        key, texts = row[0], row[1:] + [""] * (len(columns) - len(row) + 1)
        source = texts[english]
        filled = []
        for language in order:
            text = texts[index[language]] if language in index else ""
            if not text:
                if SAME_EVERYWHERE.match(key):
                    text = source
                else:
                    text = read_translations.cache.setdefault(language, read_translations(language)).get(key, "")
                    if text and tokens(text) != tokens(source):
                        problems.append(f"{key} in {language}: placeholders or tags differ from English")
            if not text:
                problems.append(f"{key} in {language}: no text")
            filled.append(text)
        out_rows.append([key] + filled)

    if not args.check:
        buf = io.StringIO()
        csv.writer(buf, lineterminator="\n").writerows(out_rows)
        with open(args.table, "w", encoding="utf-8", newline="") as f:
            f.write(buf.getvalue())
    for p in problems:
        print(p, file=sys.stderr)
    print(f"{len(out_rows) - 1} keys, {len(order)} languages, {len(problems)} missing or mismatched texts")
    return 1 if problems else 0


read_translations.cache = {}

if __name__ == "__main__":
    sys.exit(main())
