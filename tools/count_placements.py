#!/usr/bin/env python3
"""Counts the lines of the screen code that place or size something by hand.

    tools/count_placements.py [--files | --lines] [FOLDER or FILE]

FOLDER defaults to the screen code: Classes/Layers, with the screen kit and the app (Classes/ScreenKit, Classes/App).

A placement is a geometric argument of any function of the game or the engine (a parameter of type Vec2, Size or
Rect, or a number named x, y, width, height, top, gap, margin, inset and the like, as the function's declaration
names it), a geometric return value (of a function that returns a Vec2, Size or Rect) or table field (a Vec2, Size or
Rect, or a number with such a name, of a struct of the file), or a Vec2, Size or Rect built in place. It is by hand
when a literal gives a length there, directly or through a named value (a constant, a local, a member) that a literal
sets, however many names it passes through. These are not lengths: 0, a divisor, a factor beside a length (`2 * kGap`,
`width * 0.8f`), an operand of a comparison, and an anchor (a parameter named so, or a Vec2 of only 0, 0.5 and 1).

The figure is the number of lines that hold such a literal. A file "reads no layout" when it places by hand and
neither includes a generated layout header nor names a layout file. `--files` lists each file with its count,
`--lines` each line.
"""

import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SIGNATURE_FOLDERS = ("engine", "Classes", "platform")
GEOMETRIC_TYPES = re.compile(r"\b(Vec2|Size|Rect)\b")
NUMERIC_TYPES = re.compile(r"\b(float|double|int|unsigned|long|short|size_t|int32_t|int64_t|auto)\b")
GEOMETRIC_WORDS = {
    "x", "y", "w", "h", "dx", "dy", "width", "height", "top", "bottom", "left", "right", "gap", "margin", "margins",
    "inset", "insets", "padding", "spacing", "offset", "distance", "length", "radius", "indent", "room", "extent",
    "step",
}
NOT_GEOMETRIC_WORDS = {
    "font", "scale", "ratio", "density", "count", "index", "tag", "z", "order", "id", "duration", "seconds", "time",
}
# Calls that keep the lengths they are given; any other call inside a geometric argument has arguments of its own.
PASSING = {"min", "max", "clamp", "round", "floor", "ceil", "abs", "fabs", "lround", "static_cast", "float", "int"}
NUMBER = re.compile(r"(?<![\w.])(\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?[fFuUlL]*(?![\w.])")
IDENT = re.compile(r"(?<![\w.>:])(?<!->)([A-Za-z_]\w*)")
KEYWORDS = {
    "return", "const", "constexpr", "static", "auto", "float", "int", "double", "if", "else", "for", "while", "true",
    "false", "nullptr", "this", "new", "sizeof", "static_cast", "std", "engine", "unsigned", "bool", "void",
}
ANCHORS = {0.0, 0.5, 1.0}
# A literal beside `*` up to this is a factor (`2 * kGap`, `width * 0.8f`); a larger one is a length times a count.
FACTOR = 4


def strip(text):
    """Blanks comments, strings and characters, keeping the lines where they are."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'" and not (c == "'" and i > 0 and text[i - 1].isdigit()):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)[:n]


def closing(text, start):
    """The index just past the bracket that closes the one at `start`."""
    depth, i = 0, start
    while i < len(text):
        if text[i] in "({[":
            depth += 1
        elif text[i] in ")}]":
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return len(text)


def arguments(text, start, end):
    """The (start, end) of each top-level argument of the bracket that opens at `start` and closes before `end`."""
    found, depth, begin = [], 0, start + 1
    for i in range(start, end):
        if text[i] in "({[":
            depth += 1
        elif text[i] in ")}]":
            depth -= 1
            if depth == 0:
                found.append((begin, i))
        elif text[i] == "," and depth == 1:
            found.append((begin, i))
            begin = i + 1
    return [(a, b) for a, b in found if text[a:b].strip()]


def words(name):
    """The lower-case words of a name: `kRowHeight` gives row and height, `top_margin` top and margin.

    >>> words("kRowHeight"), words("top_margin"), words("fontSize"), words("x")
    (['row', 'height'], ['top', 'margin'], ['font', 'size'], ['x'])
    """
    name = re.sub(r"^k(?=[A-Z])", "", name).rstrip("_")
    return [w.lower() for w in re.findall(r"[A-Z]?[a-z]+|[A-Z]+(?![a-z])|\d+", name.replace("_", " ")) if w]


def is_geometric_name(name):
    """Whether a number of that name is a length or a place.

    >>> [is_geometric_name(n) for n in ["rowHeight", "kGap", "fontSize", "kMoveDistance", "maxLineWidth", "scale"]]
    [True, True, False, True, True, False]
    """
    ws = set(words(name))
    return bool(ws & GEOMETRIC_WORDS) and not ws & NOT_GEOMETRIC_WORDS


def is_geometric_parameter(declaration):
    """Whether a parameter's declaration (`const Vec2& position`, `float width = 0`) is a place or a length.

    >>> [is_geometric_parameter(d) for d in ["Vec2 anchorPoint", "const Size& viewSize", "float top", "int zOrder",
    ...                                      "int size", "Node* node", "float gap = 10", "int step"]]
    [False, True, True, False, False, False, True, False]
    """
    declaration = declaration.split("=")[0].strip()
    match = re.search(r"(\w+)\s*$", declaration)
    if not match or "anchor" in match.group(1).lower():
        return False
    kind = declaration[: match.start()]
    if "*" in kind:
        return False
    if set(words(match.group(1))) & NOT_GEOMETRIC_WORDS:
        return False
    if GEOMETRIC_TYPES.search(kind):
        return True
    name = match.group(1)
    if set(words(name)) & GEOMETRIC_WORDS == {"step"} and not re.search(r"\b(float|double)\b", kind):
        return False  # a step of a flow, not of a row
    return bool(NUMERIC_TYPES.search(kind)) and is_geometric_name(name) and words(name) != ["size"]


DECLARATION = re.compile(r"(?:(\w+)\s*::\s*)?\b([A-Za-z_]\w*)\s*\(")
NOT_FUNCTIONS = {"if", "for", "while", "switch", "return", "sizeof", "catch", "decltype", "static_assert", "alignas"}


def signatures(texts, every=False):
    """The geometric parameters of each function declared in some texts, by name and by `Class::name`; with `every`,
    also the functions that take no geometric parameter, by name.

    >>> table = signatures(["struct Bar { void pin(Node* n, Vec2 at, Vec2 anchor = {}); static Bar* create(float width); };"])
    >>> table["pin"], table["Bar::create"]
    ([(2, 3, {1})], [(1, 1, {0})])
    """
    table = {}
    for text in texts:
        text = strip(text)
        classes = [(m.group(2), m.end(), closing(text, m.end() - 1))
                   for m in re.finditer(r"\b(class|struct)\s+(\w+)[^;{()]*\{", text)]
        for match in DECLARATION.finditer(text):
            name = match.group(2)
            if name in NOT_FUNCTIONS:
                continue
            start = match.end() - 1
            end = closing(text, start)
            after = text[end : end + 40].lstrip()
            if not re.match(r"(const\b|override\b|noexcept\b|final\b|->|[;{=:]|\s*$)", after):
                continue
            before = text[max(0, match.start() - 60) : match.start()].rstrip()
            if not re.search(r"([\w>&*]|::)$", before) and not match.group(1):
                continue
            params = [text[a:b] for a, b in arguments(text, start, end)]
            if any(not re.search(r"[\w>&*]\s+[&*]?\s*\w+\s*(=.*)?$|\w[&*]+\w+", p.strip(), re.S) for p in params):
                continue  # a call, not a declaration
            geometric = not set(words(name)) & NOT_GEOMETRIC_WORDS  # setScale(float x, float y) sizes nothing
            flags = {i for i, p in enumerate(params) if geometric and is_geometric_parameter(p)}
            required = sum(1 for p in params if "=" not in p.split("(")[0] and p.strip() != "...")
            entry = (required, len(params), flags)
            owner = match.group(1) or next((c for c, a, b in classes if a <= match.start() < b), None)
            for key in ([name] if flags or every else []) + ([f"{owner}::{name}"] if owner else []):
                if entry not in table.setdefault(key, []):
                    table[key].append(entry)
    return table


def geometric_positions(table, owner, name, count, scope=()):
    """Which arguments of a call are geometric, from the declarations that take that many arguments.

    A call with no owner is first a call of a member of the classes that the file defines members of (`scope`), so
    that another class's function of the same name does not speak for it.

    >>> table = signatures(["struct Tour { void showGuide(int type, Vec2 at, int steps, float width); };",
    ...                     "struct Top { void showGuide(int type, Node* button, int place, int steps); };"])
    >>> geometric_positions(table, None, "showGuide", 4), geometric_positions(table, None, "showGuide", 4, ["Top"])
    ({1, 3}, set())
    >>> where(strip("void Top::open() { showGuide(1, button, 2, 4); }"), table)
    []
    >>> text = "void Tour::open() { showGuide(1, {0, 40}, 2, 4); }"
    >>> [text[i : i + 2].strip(",)") for i in where(strip(text), table)]
    ['40', '4']
    """
    entries = table.get(f"{owner}::{name}") if owner else None
    for own in scope if not owner else ():
        entries = entries or table.get(f"{own}::{name}")
    entries = entries or table.get(name, [])
    found = set()
    for required, total, flags in entries:
        if required <= count <= total:
            found |= flags
    return found


def is_anchor(span):
    """A Vec2 of only 0, 0.5 and 1 is an anchor.

    >>> is_anchor("(0.5f, 1)"), is_anchor("{0, 1}"), is_anchor("(0.5f, 20)"), is_anchor("(x, 1)")
    (True, True, False, False)
    """
    values = [float(m.group(1)) for m in NUMBER.finditer(span)]
    return bool(values) and all(v in ANCHORS for v in values) and not IDENT.search(span)


def lengths(text, start, end):
    """The offsets of the literals that give a length in an expression, and the names it reads.

    Arguments of calls that do not pass lengths on are left to those calls.

    >>> def show(e): found, names = lengths(e, 0, len(e)); return [e[i:].split()[0].strip(",)}") for i in found], sorted(names)
    >>> show("top - 2 * kGap - (isTall ? 30 : 0)")
    (['30'], ['isTall', 'kGap', 'top'])
    >>> show("{w / 2, h * 0.8f + 12}")
    (['12'], ['h', 'w'])
    >>> show("{x > 100 ? 40 : 20, font(33)}")
    (['40', '20'], ['x'])
    >>> show("{i * 120, kRows * 80 + 2 * kGap}")
    (['120', '80'], ['kGap'])
    >>> show("std::max(10.f, label->getContentSize().width)")
    (['10.f'], ['label'])
    """
    found, names = [], set()
    blank = list(text[start:end])
    for call in re.finditer(r"\b(\w+)\s*(<[^<>()]*>)?\s*\(", text[start:end]):
        if call.group(1) in PASSING or GEOMETRIC_TYPES.fullmatch(call.group(1)) or call.group(1) in NOT_FUNCTIONS:
            continue
        open_at = start + call.end() - 1
        close_at = min(closing(text, open_at), end)
        for i in range(open_at + 1 - start, close_at - 1 - start):
            blank[i] = " "
    span = "".join(blank)
    for match in NUMBER.finditer(span):
        value = float(match.group(1))
        before = span[: match.start()].rstrip()
        after = span[match.end() :].lstrip()
        if value == 1 and (before.endswith(("+", "-")) or after.startswith(("+", "-"))):
            continue  # the next or the last of something: `page + 1`, `height - 1 - y`
        beside = before.endswith("*") or after.startswith("*")
        if beside and value > FACTOR and not before.endswith("/"):
            found.append(start + match.start())  # a length times a count: `i * 120`
            continue
        if value == 0 or before.endswith(("/", "*", "<", ">", "=", "%", "[")) or after.startswith(("*", "/", "<", ">", "==", "!=", "]", "%")):
            continue
        if before.endswith(("<", ">")) or after.startswith(("<", ">")):
            continue
        if re.search(r"\?\s*$", before) is None and after.startswith("?"):
            continue  # a condition of its own
        found.append(start + match.start())
    counts = set()
    for match in re.finditer(r"(\w+)\s*\*\s*" + NUMBER.pattern + r"|" + NUMBER.pattern + r"\s*\*\s*(\w+)", span):
        number = match.group(2) or match.group(3)
        if float(number) > FACTOR:
            counts.add(match.group(1) or match.group(4))
    for match in IDENT.finditer(span):
        if match.group(1) not in KEYWORDS | counts and not span[match.end() :].lstrip().startswith("("):
            names.add(match.group(1))
    return found, names


# Names declared as whole numbers that no length names: columns, rows, indices. What they hold counts, not measures.
COUNTERS = set()


def definitions(text):
    """Where each name is given a value in a text: (name, start, end) of each value or assignment.

    >>> text = "constexpr float kA = 5, kB{6, 7};\\nfloat top = kA + 2;\\ntop -= 3;\\nx_ = 4;"
    >>> [(n, text[a:b]) for n, a, b in definitions(text)]
    [('kA', ' 5'), ('kB', '{6, 7}'), ('top', ' kA + 2'), ('top', ' 3'), ('x_', ' 4')]
    """
    found = []
    for match in re.finditer(
        r"(?:^|[;{}(])\s*((?:static\s+|const\s+|constexpr\s+|inline\s+)*)((?:engine::)?[A-Za-z_][\w:]*(?:<[^;<>]*>)?[\s&]+)(?=\w+\s*(?:\[\s*\w*\s*\])?\s*[={])",
        text,
    ):
        kind = match.group(2).strip()
        if kind in {"return", "else", "case", "goto", "delete", "throw", "using", "namespace", "class", "struct", "enum"}:
            continue
        end = statement_end(text, match.end(), commas=False)
        for name, a, b in declarators(text, match.end(), end):
            found.append((name, a, b))
            if re.fullmatch(r"(unsigned\s+)?(int|long|short|size_t|u?int\d+_t)", kind) and not is_geometric_name(name):
                COUNTERS.add(name)
    for match in re.finditer(r"(?<![\w.>:])([A-Za-z_]\w*)\s*(?:[-+*/]?=)(?!=)", text):
        before = text[: match.start()].rstrip()
        if re.search(r"[\w&*>]$", before) and not re.search(r"\b(return|else)$", before):
            continue  # a declaration, found above, or a member of something else
        if before.endswith((".", "->", "::")):
            continue
        if re.match(r"\w+\s*=", text[match.start() :]) is None and text[match.end() - 2] not in "-+*/":
            continue
        value_start = match.end()
        found.append((match.group(1), value_start, statement_end(text, value_start)))
    return sorted(set(found), key=lambda d: d[1])


def statement_end(text, start, commas=True):
    """Where the statement (or, with `commas`, the argument) that starts at `start` ends."""
    depth, i = 0, start
    while i < len(text):
        c = text[i]
        if c in "({[":
            depth += 1
        elif c in ")}]":
            if depth == 0:
                return i
            depth -= 1
        elif (c == ";" or (c == "," and commas)) and depth == 0:
            return i
        i += 1
    return len(text)


def declarators(text, start, end):
    """The names and value spans of a declaration that may define several, from `start` to its `;`.

    A `<` opens a bracket only where it follows a name (`static_cast<float>`), and a `>` closes only such a one, so
    that a comparison in a value is no bracket.

    >>> text = "float a = w > 0 ? std::min(1.0f, b / w) : 1.0f, c = static_cast<float>(d);"
    >>> [(n, text[a:b].strip()) for n, a, b in declarators(text, 6, len(text) - 1)]
    [('a', 'w > 0 ? std::min(1.0f, b / w) : 1.0f'), ('c', 'static_cast<float>(d)')]
    """
    found, depth, angles, begin = [], 0, 0, start
    i = start
    while i <= end:
        c = text[i] if i < end else ","
        if c == "<" and i > start and (text[i - 1].isalnum() or text[i - 1] == "_"):
            angles += 1
        elif c == ">" and angles > 0:
            angles -= 1
        elif c in "({[":
            depth += 1
        elif c in ")}]":
            depth -= 1
        elif (c == "," and depth == 0 and angles == 0) or i == end:
            one = re.match(r"\s*(\w+)\s*(?:\[\s*\w*\s*\])?\s*=?", text[begin:i])
            if one:
                found.append((one.group(1), begin + one.end(), i))
            begin = i + 1
        i += 1
        if c == ";" and depth == 0:
            break
    return found


def member_scope(text):
    """The classes whose members a text defines, or declares in a class of its own.

    >>> member_scope("class Top : public Base { void a(); };\\nvoid Top::b() {}\\nvoid Other::c() const {}")
    ['Other', 'Top']
    """
    found = set(re.findall(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*[:{]", text))
    found |= set(re.findall(r"\b(\w+)::~?\w+\s*\([^;{}]*\)\s*(?:const\s*)?(?:override\s*)?\{", text))
    return sorted(found)


def placing_spans(text, table, scope=()):
    """The argument spans that place or size: geometric arguments, Vec2/Size/Rect built in place, geometric returns.

    >>> table = signatures(["void place(Node* p, Node* n, Vec2 position, Vec2 anchorPoint, int zOrder);"])
    >>> text = "place(this, n, {4, 5}, Vec2(0.5f, 1), 2);"
    >>> [text[a:b].strip() for a, b in placing_spans(text, table)]
    ['{4, 5}']
    """
    spans = []
    for match in re.finditer(r"(?:\b(\w+)\s*(?:::|->|\.)\s*)?\b([A-Za-z_]\w*)\s*(<[^<>()]*>)?\s*([({])", text):
        owner, name, bracket = match.group(1), match.group(2), match.start(4)
        end = closing(text, bracket)
        args = arguments(text, bracket, end)
        if GEOMETRIC_TYPES.fullmatch(name):
            before = text[: match.start(2)].rstrip()
            if re.search(r"(?:\b(?:const|constexpr|static)\s+(?:engine::)?)$", before) or before.endswith(("(", ",", "=", "{", "return", "+", "-", ":", "?")) or match.group(1):
                if not is_anchor(text[bracket:end]):
                    spans.append((bracket, end))
            continue
        if match.group(4) == "{":
            continue
        for i in geometric_positions(table, owner, name, len(args), scope):
            if i < len(args):
                a, b = args[i]
                if not is_anchor(text[a:b]):
                    spans.append((a, b))
    # Brace-built values of a geometric type: `Vec2 kFoot{0, -72}`, `Size size{640, 80}`.
    for match in re.finditer(r"\b(?:Vec2|Size|Rect)\s*[&]?\s+\w+\s*(\{)", text):
        end = closing(text, match.start(1))
        if not is_anchor(text[match.start(1) : end]):
            spans.append((match.start(1), end))
    # Geometric return values, and the table fields of structs of the file.
    for match in re.finditer(r"\b(?:Vec2|Size|Rect)\s+[\w:]+\s*\([^;{}]*\)\s*(?:const\s*)?\{", text):
        body_end = closing(text, match.end() - 1)
        for ret in re.finditer(r"\breturn\b", text[match.end() : body_end]):
            a = match.end() + ret.end()
            spans.append((a, statement_end(text, a)))
    spans += table_fields(text)
    return spans


def table_fields(text):
    """The geometric fields of the aggregate tables of a file's own structs.

    >>> text = "struct Row { int tag; Vec2 at; float width; };\\nconstexpr Row kRows[] = {{1, {10, 20}, 30}, {2, {}, 0}};"
    >>> [text[a:b].strip() for a, b in table_fields(text)]
    ['{10, 20}', '30', '{}', '0']
    """
    spans = []
    for struct in re.finditer(r"\bstruct\s+(\w+)\s*\{", text):
        body = text[struct.end() : closing(text, struct.end() - 1) - 1]
        if "(" in body:
            continue
        fields = [f.strip() for f in body.split(";") if f.strip()]
        flags = [is_geometric_parameter(f) for f in fields]
        if not any(flags):
            continue
        for table in re.finditer(r"\b" + struct.group(1) + r"\s+\w+\s*\[\s*\w*\s*\]\s*=?\s*(\{)", text):
            outer = table.start(1)
            for a, b in arguments(text, outer, closing(text, outer)):
                row = text.find("{", a)
                if row < 0 or row >= b:
                    continue
                for i, (fa, fb) in enumerate(arguments(text, row, closing(text, row))):
                    if i < len(flags) and flags[i]:
                        spans.append((fa, fb))
    return spans


def where(text, table, context=""):
    """The offsets of the literals that place or size by hand in a file's text (comments and strings blanked).

    `context` is the text of the file's partner (its header or its source), whose names the file may read.

    >>> table = signatures(["void place(Node* p, Node* n, Vec2 position, Vec2 anchorPoint, int zOrder);",
    ...                     "struct View { static View* create(Size view, bool horizontal); void setMoveDistance(float distance); };"])
    >>> text = '''constexpr float kGap = 5, kFade = 0.3f;
    ... constexpr int kRows = 4;
    ... float top = content.maxY() - kGap - (tall ? 30 : 0);
    ... place(this, n, {0, top}, anchor::kTop, 3);
    ... auto* v = View::create({640, kRows * 80}, true);
    ... v->setMoveDistance(360);
    ... fade(kFade); font(33);'''
    >>> sorted({line(text, at) for at in where(strip(text), table)})
    [1, 3, 5, 6]

    A function that the file declares itself is read by its own declaration, not by another of its name elsewhere.

    >>> table = signatures(["BaseLabel* label(const std::string& text, int size, Color3B color, int width);"])
    >>> text = '''BaseLabel* label(const std::string& text, int size, FontType type, Color3B color) { return nullptr; }
    ... constexpr Color3B kPink{255, 69, 128};
    ... void show() { label("a", 20, FontType::Bold, kPink); }'''
    >>> sorted({line(text, at) for at in where(strip(text), table)})
    []
    """
    own = signatures([text], every=True)
    table = {**table, **{name: entries for name, entries in own.items() if "::" not in name}}
    found = set()
    names = set()
    scope = member_scope(text + "\n" + context)
    for a, b in placing_spans(text, table, scope):
        offsets, read = lengths(text, a, b)
        found.update(offsets)
        names |= read
    for a, b in placing_spans(context, table, scope) if context else []:
        names |= lengths(context, a, b)[1]  # the partner's placements read this file's names too
    COUNTERS.clear()
    defined = definitions(text)
    partner = definitions(context) if context else []
    done = set(COUNTERS)
    while names - done:
        name = (names - done).pop()
        done.add(name)
        if set(words(name)) & NOT_GEOMETRIC_WORDS:
            continue  # a factor or a count, however it is used
        for n, a, b in defined:
            if n == name:
                offsets, read = lengths(text, a, b)
                found.update(offsets)
                names |= read
        for n, a, b in partner:
            if n == name:
                names |= lengths(context, a, b)[1]
    return sorted(found)


def line(text, at):
    return text.count("\n", 0, at) + 1


def with_declared_types(text, table):
    """The table, with the functions of a class also under each name that the text declares once as one of it.

    A call through a member or a local (`appeal_.show(...)`) is then read by that class's declaration alone, not by
    every function of its name; a name declared as two classes is left to them all.

    >>> table = signatures(["struct Appeal { void show(float easing, int z); }; struct Box { void show(Vec2 at, int z); };"])
    >>> text = "Appeal appeal_; RefPtr<Box> box; appeal_.show(3.5f, 1); box->show({4, 5}, 1);"
    >>> [text[i] for i in where(strip(text), with_declared_types(text, table))]
    ['4', '5']
    >>> sorted(k for k in with_declared_types("Appeal twice; Box twice; Box* box = make();", table) if "::" in k)
    ['Appeal::show', 'Box::show', 'box::show']
    """
    members = collections.defaultdict(list)
    for key in table:
        if "::" in key:
            members[key.split("::")[0]].append(key)
    kinds = collections.defaultdict(set)
    for match in re.finditer(r"\b(?:RefPtr<|WeakPtr<)?([A-Z]\w*)>?\s*[*&]?\s+(\w+)\s*(?=[;={])", text):
        if match.group(1) in members:
            kinds[match.group(2)].add(match.group(1))
    extra = {}
    for name, classes in kinds.items():
        if len(classes) == 1:
            for key in members[next(iter(classes))]:
                extra[name + key[key.index("::") :]] = table[key]
    return collections.ChainMap(extra, table) if extra else table


def reads_layout(text):
    return '#include "layouts/' in text or re.search(r'"(layout|popups?)/[^"]*\.json"', text) is not None


SCREEN_CODE = ("Layers", "ScreenKit", "App")


def load_signatures():
    texts = []
    for folder in SIGNATURE_FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                texts.append(path.read_text(encoding="utf-8", errors="replace"))
    return signatures(texts)


def main(argv):
    show_files = "--files" in argv
    show_lines = "--lines" in argv
    args = [a for a in argv if not a.startswith("--")]
    if args:
        root, paths = pathlib.Path(args[0]), [pathlib.Path(args[0])]
    else:
        root, paths = pathlib.Path("Classes"), [pathlib.Path("Classes") / folder for folder in SCREEN_CODE]
    table = load_signatures()
    total, blind, rows = 0, 0, []
    for path in [p for folder in paths for p in ([folder] if folder.is_file() else sorted(folder.rglob("*")))]:
        if path.suffix not in (".cpp", ".h"):
            continue
        text = path.read_text(encoding="utf-8")
        partner = path.with_suffix(".h" if path.suffix == ".cpp" else ".cpp")
        context = strip(partner.read_text(encoding="utf-8")) if partner.exists() else ""
        stripped = strip(text)
        own_table = with_declared_types(stripped + "\n" + context, table)
        lines_at = sorted({line(stripped, at) for at in where(stripped, own_table, context)})
        n = len(lines_at)
        total += n
        source = text.split("\n")
        for number in lines_at if show_lines else []:
            print(f"{path}:{number}: {source[number - 1].strip()}")
        no_layout = n > 0 and path.suffix == ".cpp" and not reads_layout(text)
        blind += no_layout
        if n:
            rows.append((n, str(path.relative_to(root)) if root.is_dir() else str(path), no_layout))
    if show_files:
        for n, name, no_layout in sorted(rows, reverse=True):
            print(f"{n:5} {name}{'  (reads no layout)' if no_layout else ''}")
    print(f"placing lines: {total}")
    print(f"files that place by hand and read no layout: {blind}")


if __name__ == "__main__":
    main(sys.argv[1:])
