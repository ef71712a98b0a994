#!/usr/bin/env python3
"""Checks that docs/architecture.md stays a map: every folder is in one of its tables, and no section is too long.

    tools/check_map.py [ROOT]      (ROOT defaults to the folder above this file)

A folder is one or two levels below Classes, engine, platform, server, tools, tests or content, and holds a file
that git tracks. A table names it in the first cell of a row, in backticks: the whole path, or the path below the
folder that the table's header names (`| folder of `Classes/Layers` | ... |` makes `Album` mean
`Classes/Layers/Album`). A cell may name several folders; a placeholder in angle brackets stands for one level, and
names only those folders whose name at that level the row writes in backticks, so that a row of folders that mirror
each other still names each one. A section is what lies from a `## ` heading to the next, and may hold at most
MAX_SECTION characters. Prints what is wrong and exits with 1, or prints nothing.
"""

import pathlib
import re
import subprocess
import sys

ROOTS = ("Classes", "engine", "platform", "server", "tools", "tests", "content")
MAX_SECTION = 4000
TICKED = re.compile(r"`([^`]+)`")


def folders(root):
    """The folders one or two levels below the roots that hold a tracked file, or any file outside git."""
    try:
        files = subprocess.run(["git", "-C", str(root), "ls-files", "--", *ROOTS], capture_output=True, text=True,
                               check=True).stdout.splitlines()
    except (OSError, subprocess.CalledProcessError):
        files = [str(p.relative_to(root)) for top in ROOTS for p in (root / top).rglob("*") if p.is_file()]
    found = set()
    for path in files:
        parts = path.split("/")[:-1]
        found.update("/".join(parts[:depth]) for depth in (2, 3) if len(parts) >= depth)
    return found


def rows(text):
    """Each table row as (base, first cell, whole row); the base is the folder that the table's header names, which
    the header itself names too.
    """
    base, header = "", True
    for line in text.splitlines():
        if not line.startswith("|"):
            header = True
            continue
        first = line.split("|")[1].strip()
        if header:
            base = next(iter(TICKED.findall(first)), "").rstrip("/")
            header = False
            yield "", first, line
        elif not set(first.strip()) <= set("-: "):
            yield base, first, line


def named(folder, text):
    """Whether a row of the tables names the folder.

    >>> table = "| folder | what |\\n|---|---|\\n| `x/<F>/data` | masters of `a`, `b` |\\n| `x/c` | c |\\n\\n"
    >>> table += "| folder of `y` | what |\\n|---|---|\\n| `d`, `e` | d and e |"
    >>> [named(f, table) for f in ("x/a/data", "x/b/data", "x/d/data", "x/c", "x", "y", "y/d", "y/e", "d")]
    [True, True, False, True, False, True, True, True, False]
    """
    for base, first, line in rows(text):
        written = set(TICKED.findall(line))
        for token in TICKED.findall(first):
            path = f"{base}/{token}" if base else token
            pattern = [re.compile(r"[^/]+") if part.startswith("<") else re.compile(re.escape(part))
                       for part in path.split("/")]
            parts = folder.split("/")
            if len(parts) != len(pattern) or not all(p.fullmatch(part) for p, part in zip(pattern, parts)):
                continue
            placeholders = [part for part, own in zip(parts, path.split("/")) if own.startswith("<")]
            if all(part in written for part in placeholders):
                return True
    return False


def long_sections(text):
    """The headings of the sections over MAX_SECTION characters, with their lengths.

    >>> long_sections("# T\\n## Short\\nab\\n## Long\\n" + "x" * MAX_SECTION)
    [('## Long', 4008)]
    """
    sections = re.split(r"(?m)^(?=## )", text)
    return [(s.splitlines()[0], len(s)) for s in sections if s.startswith("## ") and len(s) > MAX_SECTION]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    text = (root / "docs" / "architecture.md").read_text(encoding="utf-8")
    faults = [f"{folder}: in no table of docs/architecture.md" for folder in sorted(folders(root))
              if not named(folder, text)]
    faults += [f"{heading}: {length} characters, over {MAX_SECTION}" for heading, length in long_sections(text)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
