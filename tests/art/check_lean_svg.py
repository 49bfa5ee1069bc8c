#!/usr/bin/env python3
"""Holds tools/lean_svg.py to its promise: path data written shorter but drawing the same
points (within half a grid step, never adding up), a table of cases; style shared by a
group only where every shape in it had it; bad art refused; and every picture in
assets/art already as lean as the tool writes it.

    python3 tests/art/check_lean_svg.py
"""
import glob
import os
import sys
from decimal import Decimal

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from lean_svg import PathWriter, lean  # noqa: E402

TENTH = Decimal("0.1")

# Path data, and what it is written as on a grid of 0.1.
PATHS = [
    ("a closed box: level and upright lines", "M10 10L20 10L20 20L10 20Z", "M10 10H20V20H10z"),
    ("numbers run together where a sign or a second point ends them", "M1.5 0.5L-1 -2.5L1.25 .75",
     "M1.5.5-1-2.5 1.2.8"),
    ("relative where shorter, from the rounded point", "M1000.04 1000.04L1001.04 1001.04L1002.04 1002.04",
     "M1000 1000l1 1 1 1"),
    ("many tiny steps do not drift", "M0 0" + "l.04 0" * 10, "M0 0H0 .1.1.2.2.2.3.3.4.4"),
    ("a moveto's bare pairs are linetos", "M10 10 20 20 30 20", "M10 10 20 20H30"),
    ("after a close, relative from the subpath's start", "M10 10L20 20ZM12 12L15 15Z", "M10 10 20 20zm2 2 3 3z"),
    ("relative commands in, absolute points kept", "m5 5l1 1l1 1z", "M5 5 6 6 7 7z"),
    ("arc flags kept as they are, radii on the grid", "M0 0A5.04 5 30 0 1 10 0", "M0 0A5 5 30 0 1 10 0"),
    ("curves, the smooth ones too", "M100 100C110 100 120 110 120 120S130 140 140 140",
     "M100 100c10 0 20 10 20 20s10 20 20 20"),
]

BAD = [
    ("arc flag of 2", '<svg viewBox="0 0 10 10"><path d="M0 0A1 1 0 2 1 5 5"/></svg>', "arc flags"),
    ("too few numbers", '<svg viewBox="0 0 10 10"><path d="M0 0L5"/></svg>', "too few numbers"),
    ("text in the picture", '<svg viewBox="0 0 10 10">hello</svg>', "text outside a tag"),
    ("no viewBox", '<svg width="10" height="10"><path d="M0 0L5 5"/></svg>', "viewBox"),
    ("a tag left open", '<svg viewBox="0 0 10 10"><g>', "left open"),
]

SHARED = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1500 700">\n'
          '<defs><linearGradient id="a" x1="0" y1="0" x2="1500" y2="0" gradientUnits="userSpaceOnUse">'
          '<stop offset="0.123456" stop-color="#ffffff" stop-opacity="0.50"/></linearGradient></defs>\n'
          '<path d="M0 0L1 1" stroke="#000" stroke-linecap="round" fill="none"/>\n'
          '<path d="M0 0L2 2" stroke="#000" stroke-linecap="round" fill="red"/>\n'
          '<path d="M0 0L3 3" stroke="#000" stroke-linecap="round" fill="none"/>\n'
          '<circle cx="5.04" cy="5" r="1" stroke="#ff0000"/>\n'
          '</svg>\n')
SHARED_LEAN = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1500 700">\n<defs>\n'
               '<linearGradient id="a" x1="0" y1="0" x2="1500" y2="0" gradientUnits="userSpaceOnUse">\n'
               '<stop offset=".123456" stop-color="#fff" stop-opacity=".5"/>\n</linearGradient>\n</defs>\n'
               '<g stroke="#000" stroke-linecap="round">\n'
               '<path d="M0 0 1 1" fill="none"/>\n<path d="M0 0 2 2" fill="red"/>\n<path d="M0 0 3 3" fill="none"/>\n'
               '</g>\n<circle cx="5" cy="5" r="1" stroke="#f00"/>\n</svg>\n')


def ends(data):
    """Every point the path passes, absolute: (x, y) after each segment, on a fine grid."""
    result = []
    x = y = 0
    for letter, args in PathWriter(Decimal("0.001")).absolute(data):
        if letter == "H":
            x = args[0]
        elif letter == "V":
            y = args[0]
        elif letter != "Z":
            x, y = args[-2], args[-1]
        result.append((x / 1000, y / 1000))
    return result


def main():
    failures = []
    writer = PathWriter(TENTH)
    for name, data, expected in PATHS:
        written = writer.lean(data)
        if written != expected:
            failures.append(f"{name}: {data!r} written as {written!r}, expected {expected!r}")
        # Drawn again it gives the same points, each within half a step of the original.
        for (x0, y0), (x1, y1) in zip(ends(data), ends(written)):
            if abs(x0 - x1) > 0.05 + 1e-9 or abs(y0 - y1) > 0.05 + 1e-9:
                failures.append(f"{name}: point ({x0}, {y0}) moved to ({x1}, {y1})")
        if writer.lean(written) != written:
            failures.append(f"{name}: {written!r} is not lean by its own measure")
    for name, svg, message in BAD:
        try:
            lean(svg)
            failures.append(f"{name}: taken")
        except ValueError as e:
            if message not in str(e):
                failures.append(f"{name}: refused with {e}, expected it to say {message!r}")
    if lean(SHARED) != SHARED_LEAN:
        failures.append(f"shared styles: written as\n{lean(SHARED)}")
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "art", "*.svg"))):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if lean(text) != text:
            failures.append(f"{os.path.relpath(path, ROOT)}: not lean (run python3 tools/lean_svg.py on it)")
    if failures:
        sys.exit("\n".join(failures))
    print(f"{len(PATHS)} paths, {len(BAD)} refusals, shared styles and every picture of assets/art: lean")


if __name__ == "__main__":
    main()
