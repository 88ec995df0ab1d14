#!/usr/bin/env python3
"""The characters the game's texts use, for cutting the web font, and a check of the cut.

  font_chars.py collect TEXT_DIR OUT.txt
      writes every character of the texts under TEXT_DIR: the strings of each .json file
      (escapes decoded, so "\\u00e9" counts as the letter) and the whole of each .txt or .csv.
  font_chars.py check CUT.ttf FULL.ttf TEXT_DIR UNICODES
      fails when a character of those texts has no glyph in CUT, or when CUT lost a code point
      of UNICODES (ranges like U+0020-007E,U+20AC) that FULL has.
"""
import json
import pathlib
import sys

SUFFIXES = {".json", ".txt", ".csv"}


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def texts(text_dir):
    """(file, text) for every text file under text_dir; a JSON file that does not parse
    counts as plain text, so its characters are still covered."""
    for path in sorted(pathlib.Path(text_dir).rglob("*")):
        if path.suffix.lower() not in SUFFIXES or not path.is_file():
            continue
        raw = path.read_text(encoding="utf-8", errors="replace")
        if path.suffix.lower() == ".json":
            try:
                yield path, "".join(strings(json.loads(raw)))
                continue
            except ValueError:
                pass
        yield path, raw


def used(text_dir):
    """Each printable character with the first file that uses it."""
    first = {}
    for path, text in texts(text_dir):
        for ch in text:
            if ord(ch) >= 0x20 and ch not in first:
                first[ch] = path
    return first


def parse_unicodes(ranges):
    points = set()
    for part in ranges.replace(" ", "").split(","):
        if not part:
            continue
        lo, _, hi = part.upper().removeprefix("U+").partition("-")
        hi = hi.removeprefix("U+") or lo
        points.update(range(int(lo, 16), int(hi, 16) + 1))
    return points


def collect(text_dir, out):
    chars = "".join(sorted(used(text_dir)))
    pathlib.Path(out).write_text(chars, encoding="utf-8")


def check(cut, full, text_dir, unicodes):
    from fontTools.ttLib import TTFont

    cut_map = TTFont(cut).getBestCmap()
    full_map = TTFont(full).getBestCmap()
    problems = []
    for ch, path in sorted(used(text_dir).items()):
        if ord(ch) not in cut_map:
            where = "the font has none" if ord(ch) not in full_map else "the cut dropped it"
            problems.append(f"U+{ord(ch):04X} {ch!r} in {path}: no glyph ({where})")
    lost = sorted(p for p in parse_unicodes(unicodes) if p in full_map and p not in cut_map)
    if lost:
        problems.append(f"{len(lost)} code points of {unicodes} were cut, first U+{lost[0]:04X}")
    for p in problems:
        print("FAIL:", p, file=sys.stderr)
    if not problems:
        print(f"ok: {len(cut_map)} code points in {cut}; every text character has a glyph")
    return 1 if problems else 0


def main(argv):
    if len(argv) == 4 and argv[1] == "collect":
        collect(argv[2], argv[3])
        return 0
    if len(argv) == 6 and argv[1] == "check":
        return check(*argv[2:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
