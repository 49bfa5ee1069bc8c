#!/usr/bin/env python3
"""Writes the game's SVG art lean, so that the shipped art stays small.

The picture stays the same to the eye on any screen the game runs on:

- coordinates are rounded to a grid of 1/15000 of the picture's larger side (or finer,
  a power of ten), under a tenth of a pixel even where the picture is drawn 3000 pixels
  wide; inside a scaled group the grid is finer by the scale;
- a path is written in the shortest of absolute and relative commands, H and V for
  level and upright lines, and no repeated command letters or needless separators;
  relative steps are taken between the rounded points, so rounding never adds up;
- a gradient stop's offset keeps every digit it has (the rasteriser puts each stop on
  one of 255 steps of its gradient, so the least change could move a colour's edge a
  step);
- colours as #abc where they can, numbers without needless zeros;
- consecutive shapes that share a style (stroke, line caps and joins, fill...) share one
  group that carries it;
- no comments, XML declaration or whitespace between tags; one element a line.

    python3 tools/lean_svg.py FILE...           # rewrites each file lean
    python3 tools/lean_svg.py --check FILE...   # fails naming each file that is not

The generators of art write through lean(); the hand-drawn art is kept lean by the
check. Python 3 standard library only.
"""
import argparse
import math
import re
import sys
from decimal import ROUND_HALF_EVEN, Decimal

# The widest a picture is drawn, in pixels, and the most its rounding may move an edge.
WIDEST_DRAWN = 3000
LARGEST_SHIFT = 0.1

TOKEN = re.compile(r"<!--.*?-->|<\?.*?\?>|<(/?)([\w:-]+)((?:\s+[\w:-]+\s*=\s*(?:\"[^\"]*\"|'[^']*'))*)\s*(/?)>|([^<]+)",
                   re.S)
ATTRIBUTE = re.compile(r"([\w:-]+)\s*=\s*(?:\"([^\"]*)\"|'([^']*)')")
PATH_ITEM = re.compile(r"[A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
NUMBER = re.compile(r"^[-+]?(?:\d+\.?\d*|\.\d+)$")
TRANSFORM = re.compile(r"(\w+)\s*\(([^)]*)\)")

# Attributes that are lengths or coordinates in user units, per element.
COORDINATES = {
    "rect": ("x", "y", "width", "height", "rx", "ry"),
    "circle": ("cx", "cy", "r"),
    "ellipse": ("cx", "cy", "rx", "ry"),
    "line": ("x1", "y1", "x2", "y2"),
    "linearGradient": ("x1", "y1", "x2", "y2"),
    "radialGradient": ("cx", "cy", "r", "fx", "fy"),
}
SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "g"}
# Style attributes a shape inherits from its group, in the rasteriser as in SVG.
INHERITED = ("fill", "fill-rule", "fill-opacity", "stroke", "stroke-width", "stroke-linecap",
             "stroke-linejoin", "stroke-miterlimit", "stroke-opacity")
OPACITIES = ("opacity", "fill-opacity", "stroke-opacity", "stop-opacity")
PATH_ARGS = {"M": 2, "L": 2, "T": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "A": 7, "Z": 0}


class Element:
    def __init__(self, name, attributes):
        self.name = name
        self.attributes = attributes  # a list of (name, value), in their order
        self.children = []

    def get(self, key):
        return next((value for name, value in self.attributes if name == key), None)

    def set(self, key, value):
        self.attributes = [(name, value if name == key else old) for name, old in self.attributes]

    def drop(self, key):
        self.attributes = [(name, value) for name, value in self.attributes if name != key]


def parse(text):
    """The root element of an SVG document."""
    root = None
    stack = []
    for match in TOKEN.finditer(text):
        closing, name, attributes, empty, between = match.groups()
        if between is not None:
            if between.strip():
                raise ValueError(f"text outside a tag: {between.strip()[:40]!r}")
            continue
        if name is None:
            continue  # a comment or the XML declaration
        if closing:
            if not stack or stack[-1].name != name:
                raise ValueError(f"</{name}> closes no open <{name}>")
            stack.pop()
            continue
        element = Element(name, [(m.group(1), m.group(2) if m.group(2) is not None else m.group(3))
                                 for m in ATTRIBUTE.finditer(attributes)])
        if stack:
            stack[-1].children.append(element)
        elif root is None:
            root = element
        else:
            raise ValueError("more than one root element")
        if not empty:
            stack.append(element)
    if root is None or stack:
        raise ValueError("no root element, or one left open")
    return root


def plain(value):
    """A Decimal written with no needless zeros or sign: 0.50 as .5, -0.5 as -.5, 2.0 as 2."""
    text = format(value.normalize(), "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    if text in ("-0", ""):
        text = "0"
    if text.startswith("0."):
        text = text[1:]
    elif text.startswith("-0."):
        text = "-" + text[2:]
    return text


def on_grid(value, step):
    """The whole number of grid steps nearest to a value."""
    return int((Decimal(value) / step).to_integral_value(rounding=ROUND_HALF_EVEN))


def scale_of(transform):
    """How much a transform attribute enlarges what it holds, at most."""
    scale = 1.0
    for kind, args in TRANSFORM.findall(transform or ""):
        numbers = [float(n) for n in re.split(r"[\s,]+", args.strip()) if n]
        if kind == "scale" and numbers:
            scale *= max(abs(n) for n in numbers)
        elif kind == "matrix" and len(numbers) == 6:
            a, b, c, d = numbers[:4]
            scale *= math.sqrt(max(a * a + b * b, c * c + d * d)) * math.sqrt(2)
    return scale


def grid_step(extent):
    """The power of ten no coarser than the grid for something drawn `extent` units across."""
    return Decimal(1).scaleb(math.floor(math.log10(extent * LARGEST_SHIFT * 2 / WIDEST_DRAWN)))


class PathWriter:
    """One path's data, rounded to the grid and written in its shortest form."""

    def __init__(self, step):
        self.step = step
        self.digits = max(0, -step.as_tuple().exponent)

    def number(self, units):
        return plain(Decimal(units).scaleb(-self.digits)) if self.digits else str(units)

    def lean(self, data):
        segments = self.absolute(data)
        text = ""
        last = ""  # the command a bare number now continues
        current = start = (0, 0)
        for letter, args in segments:
            if letter == "Z":
                text += "z"
                last = ""
                current = start
                continue
            forms = [self.joined(text, form, numbers, last) for form, numbers in self.forms(letter, args, current)]
            best = min(forms, key=len)
            text += best
            last = {"M": "L", "m": "l"}.get(best[:1], best[:1]) if best[:1].isalpha() else last
            current = self.end(letter, args, current)
            if letter == "M":
                start = current
        return text

    def joined(self, before, letter, numbers, last):
        """One segment written after the text before it: its letter unless it repeats."""
        text = "" if letter == last else letter
        for n in numbers:
            written = n if isinstance(n, str) else self.number(n)
            so_far = before[-32:] + text
            if so_far and not so_far[-1].isalpha() and written[0] != "-" and not (
                    written[0] == "." and "." in self.tail(so_far)):
                text += " "
            text += written
        return text

    @staticmethod
    def tail(text):
        """The last number of a text (what a following '.' would end)."""
        return re.search(r"[-+]?[\d.]*$", text).group(0)

    @staticmethod
    def end(letter, args, current):
        if letter == "H":
            return (args[0], current[1])
        if letter == "V":
            return (current[0], args[0])
        return (args[-2], args[-1])

    def forms(self, letter, args, current):
        """The ways of writing one segment: (letter, numbers) each, absolute and relative."""
        cx, cy = current
        if letter == "L":
            x, y = args
            if y == cy:
                return [("H", [x]), ("h", [x - cx])]
            if x == cx:
                return [("V", [y]), ("v", [y - cy])]
        if letter == "A":
            rx, ry, rotation, large, sweep, x, y = args
            head = [rx, ry, rotation, large, sweep]
            return [("A", head + [x, y]), ("a", head + [x - cx, y - cy])]
        if letter == "H":
            return [("H", args), ("h", [args[0] - cx])]
        if letter == "V":
            return [("V", args), ("v", [args[0] - cy])]
        relative = [value - (cx if i % 2 == 0 else cy) for i, value in enumerate(args)]
        return [(letter, list(args)), (letter.lower(), relative)]

    def absolute(self, data):
        """The path's segments with absolute points on the grid: [(LETTER, args)]."""
        items = PATH_ITEM.findall(data)
        if "".join(items) != re.sub(r"[\s,]", "", data):
            raise ValueError(f"path data the writer cannot read: {data[:60]!r}")
        segments = []
        exact = start = (Decimal(0), Decimal(0))
        letter = None
        i = 0
        while i < len(items):
            if items[i].isalpha():
                letter = items[i]
                i += 1
                if letter in "Zz":
                    segments.append(("Z", []))
                    exact = start
                    letter = None
                    continue
            elif letter is None:
                raise ValueError(f"path data starts with a number: {data[:60]!r}")
            upper = letter.upper()
            count = PATH_ARGS[upper]
            if len(items[i:i + count]) < count or any(v.isalpha() for v in items[i:i + count]):
                raise ValueError(f"path data with too few numbers after {letter}: {data[:60]!r}")
            args = [Decimal(v) for v in items[i:i + count]]
            i += count
            relative = letter.islower()
            ex, ey = exact
            if upper == "H":
                points = [args[0] + (ex if relative else 0)]
                exact = (points[0], ey)
            elif upper == "V":
                points = [args[0] + (ey if relative else 0)]
                exact = (ex, points[0])
            elif upper == "A":
                end = (args[5] + (ex if relative else 0), args[6] + (ey if relative else 0))
                points = args[:5] + list(end)
                exact = end
            else:
                points = [v + ((ex if k % 2 == 0 else ey) if relative else 0) for k, v in enumerate(args)]
                exact = (points[-2], points[-1])
            if upper == "M":
                start = exact
            if upper == "A":
                if points[3] not in (0, 1) or points[4] not in (0, 1):
                    raise ValueError(f"arc flags must be 0 or 1: {data[:60]!r}")
                grid = [on_grid(points[0], self.step), on_grid(points[1], self.step), plain(points[2]),
                        str(int(points[3])), str(int(points[4])),
                        on_grid(points[5], self.step), on_grid(points[6], self.step)]
            else:
                grid = [on_grid(v, self.step) for v in points]
            segments.append((upper, grid))
            if upper == "M":
                letter = "l" if relative else "L"
        return segments


def colour(value):
    match = re.fullmatch(r"#([0-9a-fA-F])\1([0-9a-fA-F])\2([0-9a-fA-F])\3", value)
    return "#" + "".join(match.groups()) if match else value


def lean_number(value, step):
    if not NUMBER.match(value.strip()):
        return value
    return PathWriter(step).number(on_grid(value.strip(), step))


def lean_element(element, step):
    step = grid_step_in(step, element.get("transform"))
    for name, value in list(element.attributes):
        if name in COORDINATES.get(element.name, ()) or name == "stroke-width":
            element.set(name, lean_number(value, step))
        elif name in OPACITIES and NUMBER.match(value.strip()):
            element.set(name, plain(Decimal(value.strip())))
        elif name in ("fill", "stroke", "stop-color"):
            element.set(name, colour(value.strip()))
        elif name == "d":
            element.set(name, PathWriter(step).lean(value))
    for child in element.children:
        if child.name == "stop" and NUMBER.match((child.get("offset") or "").strip()):
            child.set("offset", plain(Decimal(child.get("offset").strip())))
    for child in element.children:
        lean_element(child, step)


def grid_step_in(step, transform):
    scale = scale_of(transform)
    if scale <= 1:
        return step
    return min(step, Decimal(1).scaleb(math.floor(math.log10(float(step) / scale))))


def share_styles(element):
    """Wraps runs of consecutive shapes that share style attributes in a group carrying
    them, where that is shorter; again until nothing more is saved."""
    for child in element.children:
        share_styles(child)
    if element.name not in ("svg", "g"):
        return
    changed = True
    while changed:
        changed = False
        children = []
        i = 0
        kids = element.children
        while i < len(kids):
            best = None
            shared = styles(kids[i])
            j = i + 1
            while shared and j < len(kids):
                shared = {k: v for k, v in shared.items() if styles(kids[j]).get(k) == v}
                if not shared:
                    break
                j += 1
                size = sum(len(k) + len(v) + 4 for k, v in shared.items())
                saved = (j - i - 1) * size - len("<g></g>\n")
                if saved > 0 and (best is None or saved > best[0]):
                    best = (saved, j, dict(shared))
            if best is None:
                children.append(kids[i])
                i += 1
                continue
            _, j, shared = best
            group = Element("g", [(k, v) for k, v in shared.items()])
            for kid in kids[i:j]:
                for k in shared:
                    kid.drop(k)
            group.children = kids[i:j]
            share_styles(group)
            children.append(group)
            changed = True
            i = j
        element.children = children


def styles(element):
    if element.name not in SHAPES:
        return {}
    return {name: value for name, value in element.attributes if name in INHERITED}


def write(element, out):
    attributes = "".join(f' {name}="{value}"' for name, value in element.attributes)
    if not element.children:
        out.append(f"<{element.name}{attributes}/>")
        return
    out.append(f"<{element.name}{attributes}>")
    for child in element.children:
        write(child, out)
    out.append(f"</{element.name}>")


def lean(text):
    """The lean form of an SVG document's text."""
    root = parse(text)
    if root.name != "svg":
        raise ValueError("the root element is not <svg>")
    box = [float(v) for v in re.split(r"[\s,]+", (root.get("viewBox") or "").strip()) if v]
    if len(box) != 4 or min(box[2], box[3]) <= 0:
        raise ValueError("the root has no viewBox of four numbers")
    lean_element(root, grid_step(max(box[2], box[3])))
    share_styles(root)
    lines = []
    write(root, lines)
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="change nothing; fail naming each file that is not lean")
    parser.add_argument("files", nargs="+", metavar="FILE")
    args = parser.parse_args()
    fat = []
    for path in args.files:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        try:
            leaner = lean(text)
        except ValueError as e:
            sys.exit(f"{path}: {e}")
        if leaner == text:
            continue
        if args.check:
            fat.append(path)
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(leaner)
    if fat:
        sys.exit("not lean (run python3 tools/lean_svg.py on them): " + " ".join(fat))


if __name__ == "__main__":
    main()
