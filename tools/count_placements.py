#!/usr/bin/env python3
"""Counts the numbers in the screen code that place or size something.

    tools/count_placements.py [--files | --lines] [FOLDER or FILE]

FOLDER defaults to the screen code: Classes/Layers, with the screen kit and the app (Classes/ScreenKit, Classes/App).

A placing number is a numeric literal inside the arguments of a call that places or sizes a node (setPosition,
setContentSize, place, Vec2, Size, Rect, ... see PLACING), or the literal a named constant or local holds when that
name appears in such arguments, counted once where it is defined (each name of a declaration that defines several).
Left aside: 0, 0.5 and 1 (origins, middles and anchors), a 2 that halves (`/ 2`), every literal of an anchor (a Vec2
whose parts are all 0, 0.5 or 1), and the z-order that `place` takes last.

A file "reads no layout" when it places by hand and neither includes a generated layout header nor names a layout
file. `--files` lists each file with its count, `--lines` each number's line.
"""

import pathlib
import re
import sys

PLACING = {
    "setPosition", "setPositionX", "setPositionY", "setContentSize", "setDimensions", "setCapInsets",
    "setPreferredSize", "setInnerContainerSize", "setViewSize", "setEffectiveRect", "place", "pin", "Vec2", "Size",
    "Rect", "setMaxLineWidth", "setWidth", "setHeight",
}
NUMBER = re.compile(r"(?<![\w.])(\d+\.?\d*|\.\d+)[fF]?(?![\w.])")
IDENT = re.compile(r"[A-Za-z_]\w*")
NEUTRAL = {0.0, 0.5, 1.0}


def strip(text):
    """Blanks comments, strings and characters, keeping the lines where they are."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def closing(text, start):
    """The index just past the bracket that closes the one at `start`."""
    pairs = {"(": ")", "{": "}", "[": "]"}
    depth, i = 0, start
    while i < len(text):
        if text[i] in pairs:
            depth += 1
        elif text[i] in pairs.values():
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return len(text)


def literals(span):
    """The placing literals of a span of arguments."""
    found = []
    for match in NUMBER.finditer(span):
        value = float(match.group(1))
        before = span[: match.start()].rstrip()
        if value in NEUTRAL or (value == 2 and before.endswith("/")):
            continue
        found.append(match.start())
    return found


def is_anchor(span):
    values = [float(m.group(1)) for m in NUMBER.finditer(span)]
    return bool(values) and all(v in NEUTRAL for v in values) and not IDENT.search(span.replace("Vec2", ""))


def spans(text):
    """The argument spans of placing calls, nested ones merged into the outermost.

    The fifth argument of `place(parent, node, position, anchor, zOrder)` is a z-order, which places nothing.

    >>> [text[a:b] for text in ["place(this, n, {4, 5}, anchor::kTop, 2);"] for a, b in spans(text)]
    ['(this, n, {4, 5}, anchor::kTop']
    """
    result = []
    for match in re.finditer(r"\b(" + "|".join(sorted(PLACING)) + r")\b\s*(\w+\s*)?([({])", text):
        start = match.start(3)
        end = closing(text, start)
        if result and start < result[-1][1]:
            continue
        if match.group(1) == "place" and not match.group(2):
            commas = top_level_commas(text, start, end)
            if len(commas) >= 4:
                end = commas[3]
        result.append((start, end))
    return result


def top_level_commas(text, start, end):
    """Where the commas between the arguments of the call whose bracket opens at `start` lie."""
    found, depth = [], 0
    for i in range(start, end):
        if text[i] in "({[":
            depth += 1
        elif text[i] in ")}]":
            depth -= 1
        elif text[i] == "," and depth == 1:
            found.append(i)
    return found


def count(text):
    """How many placing numbers a file's text holds, each constant of a declaration that defines several among them.

    >>> count("constexpr float kGap = 20, kRoom = 180, kFade = 0.3f;\\nplace(a, b, {kGap, kRoom}); fade(kFade);")
    2
    >>> count("constexpr Vec2 kFoot{0, -72};\\nnode->setPosition(kFoot + Vec2(0.5f, 1));")
    1
    """
    return len(where(text))


def where(text):
    """Where the placing numbers of a file's text are, as offsets that fall on the same lines as in the file."""
    text = strip(text)
    found = []
    names = set()
    placing = spans(text)
    for start, end in placing:
        span = text[start:end]
        for inner in re.finditer(r"\bVec2\s*[({]", span):
            sub = span[inner.end() - 1 : closing(span, inner.end() - 1)]
            if is_anchor(sub):
                span = span.replace(sub, " " * len(sub), 1)
        found += [start + at for at in literals(span)]
        names.update(IDENT.findall(span))
    # Constants and locals that hold a literal, counted where they are defined when a placing call uses them.
    for match in re.finditer(r"\b(?:constexpr|const)\s+(?:static\s+)?[\w:<>]+\s+(?=\w+\s*(\[\s*\w*\s*\])?\s*[=({])", text):
        end = text.find(";", match.end())
        for name, value, at in declarators(text[match.end() : end]):
            at += match.end()
            if name not in names or any(start <= at < stop for start, stop in placing):
                continue  # unused, or a `Vec2 kName{...}` counted as a placing call above
            if IDENT.search(re.sub(r"\b(Vec2|Size|Rect|float|int|double)\b|[fF]\b", "", value)):
                continue  # computed from other names
            found += [at + offset for offset in literals(value)]
    return sorted(found)


def declarators(text):
    """The names and values, with where each value starts, of a declaration that may define several.

    >>> declarators("kGap = 20, kRoom{180, 40}")
    [('kGap', ' 20', 6), ('kRoom', '{180, 40}', 16)]
    """
    found, depth, start = [], 0, 0
    for i, c in enumerate(text + ","):
        if c in "({[<":
            depth += 1
        elif c in ")}]>":
            depth -= 1
        elif c == "," and depth == 0:
            one = re.match(r"\s*(\w+)\s*(?:\[\s*\w*\s*\])?\s*=?", text[start:i])
            if one:
                found.append((one.group(1), text[start + one.end() : i], start + one.end()))
            start = i + 1
    return found


def reads_layout(text):
    return '#include "layouts/' in text or re.search(r'"(layout|popups?)/[^"]*\.json"', text) is not None


SCREEN_CODE = ("Layers", "ScreenKit", "App")


def main(argv):
    show_files = "--files" in argv
    show_lines = "--lines" in argv
    args = [a for a in argv if not a.startswith("--")]
    if args:
        root, paths = pathlib.Path(args[0]), [pathlib.Path(args[0])]
    else:
        root, paths = pathlib.Path("Classes"), [pathlib.Path("Classes") / folder for folder in SCREEN_CODE]
    total, blind, rows = 0, 0, []
    for path in [p for folder in paths for p in ([folder] if folder.is_file() else sorted(folder.rglob("*")))]:
        if path.suffix not in (".cpp", ".h"):
            continue
        text = path.read_text(encoding="utf-8")
        places = where(text)
        n = len(places)
        total += n
        lines, stripped = text.split("\n"), strip(text)
        for at in places if show_lines else []:
            line = stripped.count("\n", 0, at)
            print(f"{path}:{line + 1}: {lines[line].strip()}")
        no_layout = n > 0 and path.suffix == ".cpp" and not reads_layout(text)
        blind += no_layout
        if n:
            rows.append((n, str(path.relative_to(root)), no_layout))
    if show_files:
        for n, name, no_layout in sorted(rows, reverse=True):
            print(f"{n:5} {name}{'  (reads no layout)' if no_layout else ''}")
    print(f"placing numbers: {total}")
    print(f"files that place by hand and read no layout: {blind}")


if __name__ == "__main__":
    main(sys.argv[1:])
