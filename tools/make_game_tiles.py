#!/usr/bin/env python3
"""Draws the 35 game tiles of the "more games" screen.

Each tile is a 150 x 150 rounded-square app icon: a bright background with a
darker outline, a glossy highlight and a soft shadow (the template in
tile()), and one cartoon icon on it (the ICONS list below, one small drawing
per game, in a 100 x 100 box). The script writes DIR/art/game_01.svg ..
game_35.svg, DIR being assets/ unless --out gives another; change a colour or
a drawing and run it again:

    python3 tools/make_game_tiles.py [--out DIR]

Python 3 standard library only. The SVG it writes keeps to what the game's
rasteriser draws: no <use>, <text>, filters, masks or clip paths.
"""
import argparse
import colorsys
import math
import os

from lean_svg import lean

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

SW = 4.5  # outline width of the icons, in icon units


# ---------------------------------------------------------------- colour helpers
def _rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def _hex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v * 255))) for v in (r, g, b))


def dk(c, f=0.55):
    """darker outline colour of the same hue"""
    h, l, s = colorsys.rgb_to_hls(*_rgb(c))
    return _hex(*colorsys.hls_to_rgb(h, l * f, min(1.0, s * 1.1 + 0.05)))


def edge_of(c):
    """outline of a tile: dark enough even on pastel backgrounds"""
    h, l, s = colorsys.rgb_to_hls(*_rgb(c))
    return _hex(*colorsys.hls_to_rgb(h, min(l * 0.6, 0.36), min(1.0, s * 0.9)))


def lt(c, f=0.45):
    """lighter tint of the same hue"""
    h, l, s = colorsys.rgb_to_hls(*_rgb(c))
    return _hex(*colorsys.hls_to_rgb(h, l + (1 - l) * f, s))


# ---------------------------------------------------------------- shape helpers
def P(d, fill, sw=SW, stroke=None, extra=""):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke or dk(fill)}" stroke-width="{sw}" '
            f'stroke-linejoin="round" stroke-linecap="round"{extra}/>')


def C(cx, cy, r, fill, sw=SW, stroke=None):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke or dk(fill)}" stroke-width="{sw}"/>'


def E(cx, cy, rx, ry, fill, rot=0, sw=SW, stroke=None):
    t = f' transform="rotate({rot} {cx} {cy})"' if rot else ""
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"{t} fill="{fill}" '
            f'stroke="{stroke or dk(fill)}" stroke-width="{sw}"/>')


def R(x, y, w, h, rx, fill, sw=SW, stroke=None, rot=None):
    t = f' transform="rotate({rot[0]} {rot[1]} {rot[2]})"' if rot else ""
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}"{t} fill="{fill}" '
            f'stroke="{stroke or dk(fill)}" stroke-width="{sw}"/>')


def L(d, color, w=4, op=1.0):
    o = f' stroke-opacity="{op}"' if op < 1 else ""
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"{o}/>'


def HL(d, w=5, op=0.75):
    """white highlight stroke on the lit (top left) side"""
    return L(d, "#ffffff", w, op)


def dot(cx, cy, r, fill, op=1.0):
    o = f' fill-opacity="{op}"' if op < 1 else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{o}/>'


def oval(cx, cy, rx, ry, fill, op=1.0, rot=0):
    o = f' fill-opacity="{op}"' if op < 1 else ""
    t = f' transform="rotate({rot} {cx} {cy})"' if rot else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"{t} fill="{fill}"{o}/>'


def union(shapes, fill, sw=SW, stroke=None):
    """several shapes drawn as one outlined silhouette: all outlines first, then all fills"""
    st = stroke or dk(fill)
    out = []
    for s in shapes:
        out.append(s.format(f=st, s=st, w=2 * sw))
    for s in shapes:
        out.append(s.format(f=fill, s=fill, w=0))
    return "".join(out)


def eyes(x1, x2, y, r=5.5, col="#2a1a10"):
    s = ""
    for x in (x1, x2):
        s += oval(x, y, r * 0.82, r, col)
        s += dot(x - r * 0.28, y - r * 0.38, r * 0.36, "#ffffff")
    return s


def smile(cx, y, w, col="#2a1a10", sw=3.5):
    return L(f"M{cx - w} {y} Q{cx} {y + w * 0.9:.1f} {cx + w} {y}", col, sw)


def blush(x1, x2, y, rx=5.5, ry=3.5):
    return oval(x1, y, rx, ry, "#ff5a6a", 0.4) + oval(x2, y, rx, ry, "#ff5a6a", 0.4)


def ground(cx=50, cy=93, rx=30, ry=4.5):
    return oval(cx, cy, rx, ry, "#1a1030", 0.2)


def star(cx, cy, R_, r, fill, sw=3):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = R_ if i % 2 == 0 else r
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return P("M" + " L".join(pts) + " Z", fill, sw)


def arc_pt(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def sector(cx, cy, r, a0, a1, fill):
    x0, y0 = arc_pt(cx, cy, r, a0)
    x1, y1 = arc_pt(cx, cy, r, a1)
    return (f'<path d="M{cx} {cy} L{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f} Z" '
            f'fill="{fill}"/>')


# ---------------------------------------------------------------- the 35 icons
# Each entry: (name, background colour, function returning SVG in a 100 x 100 box).

def apple():
    red = "#f0403a"
    return (ground(50, 93, 30) +
            P("M50 32 Q38 22 26 27 Q10 35 13 58 Q17 84 35 90 Q44 93 50 88 Q56 93 65 90 Q83 84 87 58 Q90 35 74 27 Q62 22 50 32 Z", red) +
            f'<path d="M80 50 Q82 76 64 84 Q72 70 70 52 Z" fill="{dk(red, 0.8)}"/>' +
            HL("M24 44 Q26 34 36 32", 6) + dot(22, 54, 3, "#ffffff", 0.75) +
            L("M50 32 Q49 20 56 11", "#7a4a20", 6) +
            P("M54 22 Q64 8 80 14 Q70 28 54 22 Z", "#6cc43a", 3.5) + L("M58 20 Q66 16 74 15", "#c4f28c", 2.5))


def banana():
    y = "#ffe04a"
    return (ground(54, 90, 32) +
            P("M20 22 Q18 70 58 80 Q80 85 91 71 Q89 64 80 66 Q48 68 34 26 Q30 18 20 22 Z", y) +
            f'<path d="M26 40 Q34 70 64 76 Q80 79 88 70 Q80 82 58 80 Q24 72 26 40 Z" fill="{dk(y, 0.85)}"/>' +
            L("M30 34 Q38 60 66 70", "#fff6b8", 4.5) +
            R(15, 15, 10, 12, 3, "#8a5a24", 3, rot=(-20, 20, 21)) +
            dot(88, 70, 3, "#6a4018"))


def strawberry():
    r = "#ff4a5a"
    seeds = "".join(oval(x, y, 1.8, 2.8, "#fff2a0") for x, y in
                    [(32, 46), (46, 44), (60, 44), (72, 48), (26, 58), (40, 58), (54, 58), (68, 60), (36, 72), (50, 72), (62, 72), (48, 84)])
    leaves = "".join(E(50 + 12 * math.cos(math.radians(a)), 30 + 7 * math.sin(math.radians(a)), 10, 5, "#5cc036",
                       rot=a, sw=3.5) for a in (200, 250, 290, 340, 20, 160))
    return (ground(50, 94, 26) +
            P("M50 91 Q22 78 17 52 Q14 32 32 30 Q42 29 50 34 Q58 29 68 30 Q86 32 83 52 Q78 78 50 91 Z", r) +
            f'<path d="M78 54 Q74 76 52 88 Q70 72 70 54 Z" fill="{dk(r, 0.8)}"/>' + seeds +
            HL("M26 46 Q28 38 36 36", 5) + leaves + C(50, 30, 5, "#5cc036", 3.5) +
            L("M50 27 Q51 18 56 13", "#3d7e1e", 4.5))


def watermelon():
    g = ('<g transform="rotate(-12 50 50)">' +
         P("M8 34 L92 34 A42 42 0 0 1 8 34 Z", "#4fb43a") +
         '<path d="M14 36 L86 36 A36 36 0 0 1 14 36 Z" fill="#f4ffd8"/>' +
         P("M17 36 L83 36 A33 33 0 0 1 17 36 Z", "#ff4d5e", 0) +
         L("M17 36 L83 36", "#ffa0a8", 5) +
         "".join(P(f"M{x} {y} Q{x + 3} {y + 5} {x} {y + 8} Q{x - 3} {y + 5} {x} {y} Z", "#3a1a14", 1.5, "#3a1a14")
                 for x, y in [(32, 44), (50, 46), (68, 44), (40, 56), (60, 56), (50, 62)]) +
         L("M10 38 Q16 62 34 72", "#a8e880", 3.5) +
         '</g>')
    return ground(50, 90, 34) + g


def cherries():
    red = "#e8283a"
    return (ground(50, 93, 32) +
            L("M33 56 Q38 32 58 16", "#4c8a22", 5) + L("M66 60 Q64 36 58 16", "#4c8a22", 5) +
            P("M58 16 Q70 4 86 10 Q76 24 58 16 Z", "#6cc43a", 3.5) +
            C(32, 68, 18, red) + C(66, 72, 18, red) +
            f'<path d="M44 76 Q40 86 30 86 Q42 80 44 66 Z" fill="{dk(red, 0.8)}"/>' +
            f'<path d="M78 80 Q74 90 64 90 Q76 84 78 70 Z" fill="{dk(red, 0.8)}"/>' +
            HL("M22 64 Q24 56 32 54", 5) + HL("M56 68 Q58 60 66 58", 5))


def grapes():
    p = "#9a5ad8"
    pos = [(29, 40), (50, 40), (71, 40), (39.5, 57), (60.5, 57), (50, 74)]
    out = ground(50, 94, 22) + L("M50 30 Q50 18 58 10", "#7a4a20", 5)
    out += P("M52 24 Q38 8 22 16 Q34 30 52 24 Z", "#6cc43a", 3.5)
    for x, y in pos:
        out += C(x, y, 12, p)
        out += oval(x + 4, y + 4, 5, 4, dk(p, 0.8), 0.7)
        out += dot(x - 4, y - 4, 3, "#ffffff", 0.8)
    return out


def carrot():
    o = "#ff8a1f"
    lv = "#5cc036"
    return (ground(44, 92, 26) +
            P("M66 36 Q58 20 66 12", lv, 4) + P("M70 34 Q74 14 86 10 Q86 26 74 36 Z", lv, 3.5) +
            P("M64 36 Q50 22 38 24 Q46 38 62 40 Z", lv, 3.5) + P("M70 36 Q86 28 92 36 Q84 46 72 42 Z", lv, 3.5) +
            P("M56 34 Q76 24 80 44 Q82 50 76 56 L28 88 Q18 94 16 84 Z", o) +
            f'<path d="M76 50 Q78 54 74 58 L28 88 Q22 92 18 88 Z" fill="{dk(o, 0.8)}"/>' +
            L("M48 46 L56 52 M38 60 L46 66 M58 38 L64 44 M30 74 L36 78", dk(o, 0.7), 3.5) +
            HL("M52 40 L28 74", 4.5, 0.6))


def broccoli():
    g = "#4cae3a"
    stem = "#a8e070"
    flo = [("<circle cx=\"30\" cy=\"44\" r=\"17\" fill=\"{f}\" stroke=\"{s}\" stroke-width=\"{w}\"/>"),
           ("<circle cx=\"50\" cy=\"32\" r=\"19\" fill=\"{f}\" stroke=\"{s}\" stroke-width=\"{w}\"/>"),
           ("<circle cx=\"70\" cy=\"44\" r=\"17\" fill=\"{f}\" stroke=\"{s}\" stroke-width=\"{w}\"/>"),
           ("<circle cx=\"50\" cy=\"52\" r=\"15\" fill=\"{f}\" stroke=\"{s}\" stroke-width=\"{w}\"/>")]
    return (ground(50, 93, 24) +
            P("M40 54 L60 54 L64 86 Q64 90 60 90 L40 90 Q36 90 36 86 Z", stem) +
            L("M50 60 L50 84", lt(stem, 0.5), 4) +
            union(flo, g) +
            "".join(dot(x, y, r, lt(g, 0.35)) for x, y, r in [(24, 40, 4), (44, 24, 5), (58, 28, 3.5), (66, 40, 4), (34, 52, 3), (52, 46, 3.5)]) +
            eyes(42, 58, 64, 4) + smile(50, 72, 5, "#2e4a10", 3))


def mushroom():
    r = "#f0403a"
    return (ground(50, 93, 28) +
            R(34, 52, 32, 38, 12, "#fff3dc") +
            f'<path d="M58 56 L62 56 Q64 56 64 60 L64 80 Q64 88 56 88 Z" fill="#f0dcc0"/>' +
            eyes(43, 57, 68, 4) + smile(50, 76, 5, "#5a3010", 3) + blush(39, 61, 76, 4, 2.5) +
            P("M10 52 Q10 14 50 14 Q90 14 90 52 Q90 60 80 60 L20 60 Q10 60 10 52 Z", r) +
            dot(30, 32, 7, "#ffffff") + dot(56, 24, 6, "#ffffff") + dot(74, 40, 7, "#ffffff") + dot(46, 46, 5, "#ffffff") +
            dot(22, 50, 4, "#ffffff") +
            HL("M18 38 Q22 24 34 20", 4.5, 0.5))


def corn():
    y = "#ffd23a"
    leaf = "#5cc036"
    kern = ""
    for j in range(9):
        for i in range(5):
            kx = 36 + i * 7 + (3.5 if j % 2 else 0)
            ky = 20 + j * 7.4
            if ((kx - 50) / 16.5) ** 2 + ((ky - 48) / 32) ** 2 < 1:
                kern += R(kx - 3, ky - 3, 6, 6, 2.2, lt(y, 0.35), 1.6, dk(y, 0.75))
    body = ('<g transform="rotate(16 50 50)">' +
            E(50, 48, 20, 36, y) + kern +
            HL("M38 24 Q34 40 36 56", 4.5, 0.7) + '</g>')
    return (ground(50, 94, 26) + body +
            P("M50 92 Q22 84 20 56 Q34 64 42 76 Q46 84 50 92 Z", leaf) +
            P("M50 92 Q80 86 84 52 Q68 62 60 74 Q54 82 50 92 Z", leaf) +
            L("M30 66 Q38 76 46 86 M74 64 Q66 74 56 86", lt(leaf, 0.5), 3))


def fish():
    o = "#ff8a24"
    return (dot(18, 20, 5, "#ffffff", 0.7) + dot(26, 10, 3.5, "#ffffff", 0.7) + dot(12, 32, 3, "#ffffff", 0.7) +
            P("M44 30 Q54 14 70 22 Q64 26 62 32 Z", o, 4) +
            P("M48 70 Q56 84 68 80 Q62 74 62 68 Z", o, 4) +
            P("M76 50 L94 32 Q100 50 94 68 Z", o) +
            P("M10 50 Q22 26 50 28 Q76 30 84 50 Q76 70 50 72 Q22 74 10 50 Z", o) +
            f'<path d="M36 32 Q44 50 36 70 L46 71 Q54 50 46 29 Z" fill="#ffffff" stroke="{dk(o)}" stroke-width="3"/>' +
            f'<path d="M60 31 Q66 50 60 70 L66 69 Q72 50 66 32 Z" fill="#ffffff" stroke="{dk(o)}" stroke-width="3"/>' +
            eyes(24, 24, 46, 6) + L("M18 60 Q24 64 30 60", "#2a1a10", 3.5) +
            HL("M22 36 Q30 30 40 30", 4, 0.6))


def octopus():
    p = "#ff7ac8"
    legs = ""
    for d in ("M24 58 Q12 72 20 84 Q26 90 30 84", "M38 64 Q32 80 40 90 Q46 94 48 88",
              "M62 64 Q68 80 60 90 Q54 94 52 88", "M76 58 Q88 72 80 84 Q74 90 70 84"):
        legs += L(d, dk(p), 15) + L(d, p, 6)
    return (ground(50, 95, 30) + legs +
            P("M18 52 Q14 14 50 12 Q86 14 82 52 Q82 68 50 68 Q18 68 18 52 Z", p) +
            dot(34, 22, 4, lt(p, 0.5)) + dot(66, 26, 5, lt(p, 0.5)) + dot(74, 40, 3, lt(p, 0.5)) +
            HL("M26 30 Q30 20 40 17", 5, 0.7) +
            eyes(38, 62, 44, 6) + smile(50, 54, 7) + blush(28, 72, 54))


def crab():
    r = "#f0483a"
    legs = ""
    for d in ("M22 62 L8 56", "M22 70 L8 72", "M26 76 L14 86", "M78 62 L92 56", "M78 70 L92 72", "M74 76 L86 86"):
        legs += L(d, dk(r), 11) + L(d, r, 4)
    claws = ""
    for sx in (1, -1):
        cx = 50 - sx * 32
        claws += L(f"M{50 - sx * 18} 56 Q{50 - sx * 30} 50 {cx} 38", dk(r), 12) + L(f"M{50 - sx * 18} 56 Q{50 - sx * 30} 50 {cx} 38", r, 4)
    return (ground(50, 92, 34) + legs + claws +
            P("M6 30 Q6 16 18 14 Q28 14 30 22 L20 28 L30 32 Q28 42 18 42 Q6 42 6 30 Z", r) +
            P("M94 30 Q94 16 82 14 Q72 14 70 22 L80 28 L70 32 Q72 42 82 42 Q94 42 94 30 Z", r) +
            L("M40 48 L38 34 M60 48 L62 34", dk(r), 4) +
            C(38, 32, 7, "#ffffff", 3, dk(r)) + C(62, 32, 7, "#ffffff", 3, dk(r)) +
            dot(39, 33, 3.5, "#2a1a10") + dot(63, 33, 3.5, "#2a1a10") +
            E(50, 64, 31, 20, r) + HL("M28 58 Q34 48 46 46", 4.5, 0.6) +
            smile(50, 66, 7, "#5a1410") + blush(34, 66, 66))


def whale():
    b = "#3a8ff0"
    return (ground(48, 93, 34) +
            L("M40 26 Q38 14 30 10 M40 26 Q40 12 40 6 M40 26 Q44 14 52 10", "#ffffff", 4.5) +
            P("M8 58 Q8 30 42 30 Q74 30 80 56 L90 44 Q98 44 96 54 L90 64 Q98 72 92 80 Q84 82 80 72 Q68 86 40 86 Q8 86 8 58 Z", b) +
            f'<path d="M12 66 Q20 82 42 82 Q66 82 76 70 Q60 76 42 76 Q20 76 12 66 Z" fill="{lt(b, 0.55)}"/>' +
            HL("M16 46 Q22 36 34 34", 5, 0.6) +
            eyes(28, 28, 54, 5.5) + L("M34 64 Q42 70 52 64", "#14306a", 3.5) + blush(20, 48, 62, 5, 3))


def turtle():
    g = "#4cb848"
    skin = "#a8e070"
    hexes = "".join(P(f"M{x - 7} {y} L{x - 3.5} {y - 6} L{x + 3.5} {y - 6} L{x + 7} {y} L{x + 3.5} {y + 6} L{x - 3.5} {y + 6} Z", lt(g, 0.35), 2.5, dk(g, 0.8))
                    for x, y in [(36, 48), (52, 42), (66, 52), (48, 58), (30, 62)])
    return (ground(50, 90, 36) +
            E(28, 78, 9, 7, skin) + E(66, 78, 9, 7, skin) +
            P("M10 70 L4 74 L12 76 Z", skin, 3.5) +
            C(84, 60, 12, skin) + eyes(87, 87, 57, 3.5) + smile(86, 64, 4, "#2e4a10", 2.5) +
            P("M12 72 Q12 30 48 30 Q80 30 80 72 Q80 76 74 76 L18 76 Q12 76 12 72 Z", g) +
            hexes + HL("M20 56 Q24 40 38 36", 4.5, 0.55) +
            L("M14 72 L78 72", dk(g, 0.8), 3.5))


def cat():
    o = "#ff9a3a"
    return (ground(50, 94, 30) +
            P("M20 42 L18 12 L44 28 Z", o) + P("M80 42 L82 12 L56 28 Z", o) +
            P("M23 32 L22 19 L34 27 Z", "#ffc4d0", 0) + P("M77 32 L78 19 L66 27 Z", "#ffc4d0", 0) +
            E(50, 56, 36, 32, o) +
            L("M44 28 L46 38 M50 26 L50 38 M56 28 L54 38", dk(o, 0.8), 3.5) +
            oval(40, 70, 12, 9, "#fff3e4") + oval(60, 70, 12, 9, "#fff3e4") +
            eyes(36, 64, 52, 6.5) +
            P("M46 62 L54 62 L50 67 Z", "#ff6f8a", 2.5) +
            L("M50 67 Q46 74 42 71 M50 67 Q54 74 58 71", "#5a2e0c", 3) +
            L("M28 66 L10 62 M28 72 L10 76 M72 66 L90 62 M72 72 L90 76", "#5a2e0c", 2.5) +
            HL("M22 44 Q26 32 36 28", 4.5, 0.5))


def dog():
    t = "#e8b070"
    br = "#8a5426"
    return (ground(50, 94, 30) +
            E(16, 50, 11, 24, br, rot=18) + E(84, 50, 11, 24, br, rot=-18) +
            E(50, 54, 32, 31, t) +
            oval(62, 42, 10, 11, dk(t, 0.85)) +
            E(50, 70, 17, 13, "#fff3e4", sw=0, stroke="#fff3e4") +
            eyes(38, 62, 46, 6) +
            oval(50, 62, 7, 5, "#2a1a10") + dot(48, 60, 2, "#ffffff") +
            L("M50 66 L50 72 M42 72 Q50 78 58 72", "#2a1a10", 3) +
            P("M47 74 L53 74 L53 82 Q50 86 47 82 Z", "#ff6f8a", 2.5) +
            HL("M24 44 Q28 30 40 26", 4.5, 0.6))


def bunny():
    w = "#ffffff"
    ol = "#8a7a9a"
    return (ground(50, 95, 28) +
            E(34, 24, 9, 22, w, rot=-10, stroke=ol) + E(66, 24, 9, 22, w, rot=10, stroke=ol) +
            oval(34, 26, 4, 14, "#ffb0c8", rot=-10) + oval(66, 26, 4, 14, "#ffb0c8", rot=10) +
            E(50, 62, 32, 28, w, stroke=ol) +
            f'<path d="M76 56 Q78 78 58 86 Q72 74 72 58 Z" fill="#e8e4f0"/>' +
            eyes(38, 62, 58, 5.5) + P("M46 66 L54 66 L50 71 Z", "#ff7aa0", 2.5) +
            L("M50 71 Q46 76 42 74 M50 71 Q54 76 58 74", "#5a3a4a", 3) +
            R(46, 75, 8, 8, 2, "#ffffff", 2, ol) + blush(32, 68, 70))


def bear():
    b = "#a8682c"
    return (ground(50, 94, 30) +
            C(22, 28, 13, b) + C(78, 28, 13, b) + dot(22, 28, 6, "#e8b482") + dot(78, 28, 6, "#e8b482") +
            E(50, 56, 34, 31, b) +
            E(50, 68, 15, 12, "#f2cca0", sw=0, stroke="#f2cca0") +
            eyes(36, 64, 50, 5.5) + oval(50, 63, 7, 5, "#2a1a10") + dot(48, 61, 2, "#ffffff") +
            L("M50 67 L50 72 M43 72 Q50 78 57 72", "#2a1a10", 3) + blush(28, 72, 64) +
            HL("M22 48 Q26 36 36 31", 4.5, 0.5))


def frog():
    g = "#5cc83a"
    return (ground(50, 94, 34) +
            C(30, 32, 15, g) + C(70, 32, 15, g) +
            E(50, 62, 38, 26, g) +
            C(30, 30, 10, "#ffffff", 0) + C(70, 30, 10, "#ffffff", 0) +
            dot(32, 32, 5.5, "#2a1a10") + dot(72, 32, 5.5, "#2a1a10") + dot(30, 30, 2, "#ffffff") + dot(70, 30, 2, "#ffffff") +
            L("M30 66 Q50 80 70 66", "#1e5a10", 4) + blush(22, 78, 66, 6, 4) +
            dot(44, 54, 2, "#1e5a10") + dot(56, 54, 2, "#1e5a10") +
            f'<path d="M22 78 Q50 92 78 78 Q66 86 50 86 Q34 86 22 78 Z" fill="{dk(g, 0.8)}"/>' +
            HL("M20 52 Q24 44 32 42", 4.5, 0.6))


def chick():
    y = "#ffd83a"
    shell = "#fffaf0"
    return (ground(50, 94, 28) +
            P("M40 18 Q44 8 50 16 Q54 6 58 18", y, 4) +
            C(50, 46, 28, y) + HL("M30 36 Q34 24 46 20", 5, 0.7) +
            eyes(40, 60, 42, 5.5) + P("M44 52 L56 52 L50 60 Z", "#ff8a24", 3) + blush(32, 68, 54) +
            P("M18 60 L26 54 L34 64 L42 54 L50 64 L58 54 L66 64 L74 54 L82 60 Q84 90 50 92 Q16 90 18 60 Z", shell, SW, "#b8a890") +
            HL("M24 70 Q26 82 38 86", 4, 0.9) + oval(64, 78, 4, 3, "#e8dcc8"))


def pig():
    p = "#ff9ab8"
    return (ground(50, 94, 30) +
            P("M20 36 L20 12 L42 26 Z", p) + P("M80 36 L80 12 L58 26 Z", p) +
            E(50, 56, 36, 32, p) +
            E(50, 64, 14, 10, "#ff7aa0") + oval(45, 64, 3, 4.5, "#a8345a") + oval(55, 64, 3, 4.5, "#a8345a") +
            eyes(34, 66, 48, 5.5) + blush(24, 76, 62) +
            L("M42 80 Q50 84 58 80", "#a8345a", 3) +
            HL("M22 48 Q26 36 36 30", 4.5, 0.6))


def car():
    r = "#f0403a"
    return (ground(50, 88, 42) +
            P("M8 66 Q8 52 20 50 L30 48 Q38 28 52 28 L66 28 Q76 28 82 48 Q94 50 94 62 L94 68 Q94 74 88 74 L14 74 Q8 74 8 66 Z", r) +
            P("M36 48 Q42 34 52 34 L58 34 L58 48 Z", "#bfeaff", 3) + P("M64 34 L66 34 Q72 34 76 48 L64 48 Z", "#bfeaff", 3) +
            HL("M16 58 L60 58", 4, 0.6) + P("M86 56 L92 58 L92 62 L86 62 Z", "#ffe066", 2.5) +
            C(28, 74, 11, "#3a3a4a") + C(72, 74, 11, "#3a3a4a") + dot(28, 74, 4.5, "#c9cfd8") + dot(72, 74, 4.5, "#c9cfd8"))


def rocket():
    w = "#f4f6fb"
    r = "#f0403a"
    stars = "".join(star(x, y, s, s * 0.45, "#fff3a0", 1.5) for x, y, s in [(16, 20, 6), (84, 86, 5), (86, 18, 4), (12, 64, 4)])
    body = ('<g transform="rotate(45 50 50)">' +
            P("M38 70 L24 86 L40 82 Z M62 70 L76 86 L60 82 Z", r) +
            P("M44 78 Q50 100 56 78 Z", "#ffb020", 3, "#e86a10") + P("M46 78 Q50 92 54 78 Z", "#fff3a0", 0) +
            P("M36 74 Q32 40 50 10 Q68 40 64 74 Q64 80 58 80 L42 80 Q36 80 36 74 Z", w, SW, "#6f84a0") +
            P("M40 28 Q50 6 50 10 Q50 6 60 28 Q50 24 40 28 Z", r) +
            C(50, 46, 9, "#6cc4ff", 3.5, "#2a5a9a") + dot(47, 43, 3, "#ffffff") +
            HL("M42 36 L41 68", 4, 0.9) + '</g>')
    return stars + body


def plane():
    b = "#3a8ff0"
    return (ground(50, 90, 34) +
            P("M40 52 L24 80 Q22 86 30 84 L58 56 Z", dk(b, 0.9)) +
            P("M14 40 L8 24 Q8 20 12 22 L26 40 Z", b) +
            P("M8 50 Q8 38 30 38 L76 38 Q94 40 94 50 Q94 60 76 62 L30 62 Q8 62 8 50 Z", "#ffffff", SW, "#4a6a9a") +
            P("M40 48 L26 18 Q24 12 32 14 L58 46 Z", b) +
            dot(48, 48, 4, "#6cc4ff") + dot(60, 48, 4, "#6cc4ff") + dot(72, 48, 4, "#6cc4ff") +
            P("M84 42 Q92 44 92 50 L84 50 Z", "#6cc4ff", 2.5, "#4a6a9a") +
            HL("M18 44 L70 44", 3.5, 0.8) + L("M12 56 L80 56", "#d8e2ee", 3))


def sailboat():
    return (P("M8 84 Q18 78 29 84 Q40 90 50 84 Q61 78 71 84 Q82 90 92 84 Q97 86 96 91 Q95 96 88 96 L12 96 Q5 96 4 91 Q3 86 8 84 Z", "#4aa8f4", SW, "#1f62b0") +
            L("M50 14 L50 70", "#8a5426", 5) +
            P("M54 18 L54 64 L86 64 Z", "#ffffff", SW, "#8fa0b8") +
            P("M46 24 L46 64 L20 64 Z", "#ff5a4a") +
            P("M50 12 L64 16 L50 20 Z", "#ffd23a", 3) +
            P("M12 68 L88 68 Q84 84 72 84 L28 84 Q16 84 12 68 Z", "#3a7ad8") +
            HL("M20 74 L60 74", 3.5, 0.6) + dot(36, 76, 3, "#ffffff", 0.9) + dot(50, 76, 3, "#ffffff", 0.9))


def train():
    r = "#f0403a"
    b = "#3a7ad8"
    return (ground(50, 92, 42) +
            C(24, 14, 6, "#ffffff", 3, "#b8c6d8") + C(34, 8, 5, "#ffffff", 3, "#b8c6d8") +
            R(20, 20, 14, 20, 4, "#4a4a5a") + R(16, 16, 22, 8, 3, "#4a4a5a") +
            R(10, 38, 54, 34, 8, r) +
            R(58, 22, 34, 50, 6, b) + R(66, 30, 18, 16, 4, "#bfeaff", 3) +
            R(54, 18, 42, 9, 4, dk(b, 0.9)) +
            P("M4 72 L10 62 L10 74 Z", "#c9cfd8", 3) +
            HL("M16 46 L52 46", 4, 0.6) +
            C(24, 76, 10, "#3a3a4a") + C(50, 78, 8, "#3a3a4a") + C(76, 76, 10, "#3a3a4a") +
            dot(24, 76, 4, "#ffd23a") + dot(50, 78, 3, "#ffd23a") + dot(76, 76, 4, "#ffd23a"))


def ice_cream():
    pk = "#ff8ab8"
    return (ground(50, 95, 18) +
            P("M28 52 L72 52 L52 92 Q50 96 48 92 Z", "#f2b562") +
            L("M36 58 L56 86 M48 56 L62 72 M62 56 L44 86 M54 56 L38 72", "#c8843a", 2.5) +
            P("M24 54 Q16 30 36 24 Q44 6 62 14 Q84 16 78 40 Q84 54 74 56 Q68 64 60 56 Q52 64 44 56 Q34 64 28 56 Q22 60 24 54 Z", pk) +
            HL("M30 36 Q34 26 44 24", 5, 0.8) +
            eyes(42, 60, 40, 4.5) + smile(51, 46, 5) + blush(34, 68, 46, 4, 2.5) +
            C(58, 12, 7, "#e8283a", 3.5) + dot(55, 9, 2.2, "#ffc0c0"))


def cupcake():
    fr = "#ff8ac8"
    wr = "#4ac0e8"
    return (ground(50, 94, 28) +
            P("M20 54 L80 54 L72 90 Q71 92 68 92 L32 92 Q29 92 28 90 Z", wr) +
            L("M34 58 L38 90 M46 58 L47 90 M54 58 L53 90 M66 58 L62 90", dk(wr, 0.8), 3) +
            P("M16 56 Q10 44 22 40 Q20 26 34 26 Q40 14 54 18 Q70 16 72 30 Q86 32 82 44 Q92 52 82 58 Q50 64 18 58 Z", fr) +
            HL("M24 42 Q28 32 38 30", 4.5, 0.8) +
            "".join(f'<rect x="{x - 4}" y="{y - 1.6}" width="8" height="3.2" rx="1.6" transform="rotate({a} {x} {y})" fill="{c}"/>'
                    for x, y, a, c in [(36, 40, 30, "#ffe066"), (52, 32, -20, "#7ee0c0"), (64, 44, 60, "#6cc4ff"), (44, 50, -50, "#ffffff"), (72, 52, 10, "#ffe066")]) +
            C(54, 14, 7, "#e8283a", 3.5) + L("M54 8 Q56 2 62 0", "#3d7e1e", 3) + dot(51, 11, 2.2, "#ffc0c0"))


def donut():
    dough = "#e8b070"
    ice = "#ff7ab4"
    ring = "M50 16 A36 36 0 1 1 49.9 16 Z M50 40 A12 12 0 1 0 50.1 40 Z"
    icing = "M50 22 Q62 20 72 28 Q82 36 80 48 Q84 60 74 66 Q68 78 54 76 Q40 80 32 70 Q18 64 22 50 Q18 36 30 30 Q38 20 50 22 Z M50 40 A12 12 0 1 0 50.1 40 Z"
    return (ground(50, 93, 34) +
            f'<path d="{ring}" fill="{dough}" stroke="{dk(dough)}" stroke-width="{SW}" fill-rule="evenodd"/>' +
            f'<path d="{icing}" fill="{ice}" stroke="{dk(ice)}" stroke-width="3.5" stroke-linejoin="round" fill-rule="evenodd"/>' +
            "".join(f'<rect x="{x - 4}" y="{y - 1.6}" width="8" height="3.2" rx="1.6" transform="rotate({a} {x} {y})" fill="{c}"/>'
                    for x, y, a, c in [(36, 32, 30, "#ffe066"), (58, 28, -30, "#7ee0c0"), (72, 42, 70, "#ffffff"), (70, 60, 20, "#6cc4ff"),
                                       (52, 70, -60, "#ffe066"), (32, 62, 40, "#7ee0c0"), (28, 46, -70, "#6cc4ff"), (44, 28, 80, "#ffffff")]) +
            HL("M26 40 Q30 28 42 24", 4.5, 0.8))


def lollipop():
    pts = []
    for i in range(0, 120):
        t = i / 119.0
        a = t * 3 * 2 * math.pi
        r = 2 + t * 24
        pts.append(f"{50 + r * math.cos(a):.1f} {40 + r * math.sin(a):.1f}")
    spiral = "M" + " L".join(pts)
    return (ground(50, 95, 16) +
            R(46, 60, 8, 34, 4, "#ffffff", 3.5, "#8fa0b8") +
            C(50, 40, 30, "#ff5aa8") +
            L(spiral, "#ffe066", 6) +
            HL("M28 30 Q32 18 44 14", 5, 0.8) +
            P("M50 70 L36 62 L38 78 Z M50 70 L64 62 L62 78 Z", "#6cc4ff", 3) + C(50, 70, 4.5, "#6cc4ff", 3))


def beach_ball():
    cols = ["#f0403a", "#ffffff", "#ffd23a", "#ffffff", "#3a8ff0", "#ffffff"]
    secs = "".join(sector(50, 50, 38, -90 + i * 60, -30 + i * 60, c) for i, c in enumerate(cols))
    return (ground(50, 94, 32) +
            C(50, 50, 38, "#ffffff", SW, "#7a8aa0") + secs +
            "".join(L("M50 50 L%.1f %.1f" % arc_pt(50, 50, 38, -90 + i * 60), "#7a8aa0", 2.5) for i in range(6)) +
            C(50, 50, 38, "none", SW, "#7a8aa0") +
            C(50, 50, 8, "#ffffff", 3, "#7a8aa0") +
            f'<path d="M74 70 Q60 86 40 86 Q66 80 80 58 Z" fill="#1a1030" fill-opacity="0.12"/>' +
            HL("M22 36 Q28 22 42 16", 5.5, 0.8))


def kite():
    return (L("M50 82 Q40 88 52 92 Q66 96 62 100", "#6a5a8a", 3) +
            P("M52 90 L46 84 L44 94 Z M60 96 L56 88 L52 98 Z", "#ff5a4a", 2.5) +
            f'<path d="M50 8 L80 42 L50 50 Z" fill="#ff5a4a"/><path d="M80 42 L50 84 L50 50 Z" fill="#ffd23a"/>'
            f'<path d="M50 84 L20 42 L50 50 Z" fill="#3a8ff0"/><path d="M20 42 L50 8 L50 50 Z" fill="#5cc836"/>' +
            P("M50 8 L80 42 L50 84 L20 42 Z", "none", SW, "#3a2a5a") +
            L("M50 8 L50 84 M20 42 L80 42", "#3a2a5a", 3) +
            HL("M30 38 L46 20", 4, 0.7))


def penguin():
    nv = "#2e3a5a"
    return (ground(50, 94, 28) +
            P("M18 56 Q8 70 16 76 Q22 70 24 62 Z", nv) + P("M82 56 Q92 70 84 76 Q78 70 76 62 Z", nv) +
            E(50, 54, 30, 36, nv, stroke="#141a2e") +
            P("M50 30 Q70 30 72 56 Q72 84 50 86 Q28 84 28 56 Q30 30 50 30 Z", "#ffffff", 0) +
            eyes(40, 60, 44, 5) + P("M44 52 L56 52 L50 60 Z", "#ff9a24", 3) + blush(32, 68, 56) +
            E(38, 90, 9, 5, "#ff9a24", sw=3) + E(62, 90, 9, 5, "#ff9a24", sw=3) +
            HL("M30 30 Q36 20 46 18", 4.5, 0.5))


def dinosaur():
    g = "#5ccf9a"
    spikes = "".join(P(f"M{x - 6} {y + 3} L{x} {y - 8} L{x + 6} {y + 3} Z", "#ffb020", 3)
                     for x, y in [(30, 46), (42, 40), (54, 40), (64, 44)])
    return (ground(50, 92, 38) + spikes +
            P("M8 76 Q20 74 28 62 Q30 46 48 44 Q64 42 70 54 L72 34 Q72 18 84 18 Q96 18 96 30 Q96 40 86 40 L82 40 L80 70 Q78 84 64 84 L30 84 Q16 84 8 76 Z", g) +
            R(34, 76, 10, 14, 4, g) + R(60, 76, 10, 14, 4, g) +
            f'<path d="M32 74 Q50 80 70 70 Q64 80 50 80 Q38 80 32 74 Z" fill="{lt(g, 0.5)}"/>' +
            eyes(84, 84, 28, 4) + L("M88 35 Q92 36 94 33", "#1e5a3a", 2.5) +
            dot(50, 56, 4, lt(g, 0.5)) + dot(62, 62, 3, lt(g, 0.5)) + dot(40, 64, 3, lt(g, 0.5)) +
            HL("M34 54 Q40 48 50 48", 4, 0.6))


ICONS = [
    ("apple", "#4ab8f0", apple),
    ("banana", "#9070f0", banana),
    ("strawberry", "#58d8a0", strawberry),
    ("watermelon", "#ffdc45", watermelon),
    ("cherries", "#c0ccff", cherries),
    ("grapes", "#9edf55", grapes),
    ("carrot", "#4a94f0", carrot),
    ("broccoli", "#ff8a6a", broccoli),
    ("mushroom", "#bff0b0", mushroom),
    ("corn", "#d070e0", corn),
    ("fish", "#3fd0e0", fish),
    ("octopus", "#ffc23a", octopus),
    ("crab", "#b0f0e0", crab),
    ("whale", "#ff78a8", whale),
    ("turtle", "#ffa24a", turtle),
    ("cat", "#6a78f0", cat),
    ("dog", "#34c8b8", dog),
    ("bunny", "#f06ac0", bunny),
    ("bear", "#ffe9a0", bear),
    ("frog", "#ff6b6b", frog),
    ("chick", "#b070e8", chick),
    ("pig", "#6fd06a", pig),
    ("car", "#b0e8ff", car),
    ("rocket", "#3a4ab0", rocket),
    ("plane", "#ffd0a8", plane),
    ("sailboat", "#ffb0b0", sailboat),
    ("train", "#d4e84a", train),
    ("ice_cream", "#7a3ab0", ice_cream),
    ("cupcake", "#dcc0ff", cupcake),
    ("donut", "#2aa0d8", donut),
    ("lollipop", "#fff0c8", lollipop),
    ("beach_ball", "#e6f5a0", beach_ball),
    ("kite", "#ffc0e6", kite),
    ("penguin", "#ff7088", penguin),
    ("dinosaur", "#c8407a", dinosaur),
]


# ---------------------------------------------------------------- tile template
def tile(bg, icon_svg):
    edge = edge_of(bg)
    lip = dk(bg, 0.8)
    x, y, w, h, rx = 7, 5, 136, 132, 34
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="150" height="150" viewBox="0 0 150 150">
<defs>
<radialGradient id="bg" cx="44" cy="30" r="150" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="{lt(bg, 0.45)}"/>
<stop offset="0.45" stop-color="{bg}"/>
<stop offset="1" stop-color="{dk(bg, 0.88)}"/>
</radialGradient>
</defs>
<rect x="{x + 2}" y="{y + 10}" width="{w}" height="{h}" rx="{rx}" fill="#1a1030" fill-opacity="0.22"/>
<rect x="{x}" y="{y + 7}" width="{w}" height="{h}" rx="{rx}" fill="{lip}" stroke="{edge}" stroke-width="5"/>
<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="url(#bg)" stroke="{edge}" stroke-width="5"/>
<circle cx="75" cy="72" r="52" fill="#ffffff" fill-opacity="0.16"/>
<path d="M{x + 6} {y + 58} Q{x + 6} {y + 6} {x + 58} {y + 6} L{x + w - 40} {y + 6} Q{x + w - 6} {y + 6} {x + w - 6} {y + 34} Q{x + w / 2} {y + 18} {x + 6} {y + 58} Z" fill="#ffffff" fill-opacity="0.18"/>
<path d="M{x + 12} {y + 46} Q{x + 12} {y + 12} {x + 46} {y + 12}" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-opacity="0.75"/>
<circle cx="{x + 62}" cy="{y + 12}" r="3.2" fill="#ffffff" fill-opacity="0.75"/>
<g transform="translate(20 15) scale(1.1)">
{icon_svg}
</g>
</svg>
'''


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", metavar="DIR", default=ASSETS, help="write DIR/art/game_*.svg (assets/)")
    out_dir = os.path.join(parser.parse_args().out, "art")
    os.makedirs(out_dir, exist_ok=True)
    for i, (name, bg, draw) in enumerate(ICONS, start=1):
        path = os.path.join(out_dir, "game_%02d.svg" % i)
        with open(path, "w") as f:
            f.write(lean(tile(bg, draw())))
    print("wrote %d tiles to %s" % (len(ICONS), os.path.normpath(out_dir)))


if __name__ == "__main__":
    main()
