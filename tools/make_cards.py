#!/usr/bin/env python3
"""Writes the cards that stand over the game, their scenes and their art:

    python3 tools/make_cards.py [--out DIR]

writes DIR/scenes/parental gate.json (the grown-ups' gate before every web address: a sum
in digit pictures, the answer keyed in on a pad of ten digit keys, an undo key and a
tick, and its lock-out, a padlock in a draining ring), DIR/scenes/ad card.json (the
placeholder the ad service shows with --demo-ads), DIR/scenes/pause card.json (a cooking step's pause:
resume, the sound switch, and home held for a second as its ring fills), and their
pictures, the steps' pause button DIR/art/button_pause.svg among them: DIR/art/digit_0.svg
to digit_9.svg, sign_plus.svg, sign_equals.svg, sign_undo.svg, sign_tick.svg,
gate_card.svg, gate_key.svg, gate_slot.svg, ring_segment.svg, ring_track.svg,
pause_card.svg, button_pause.svg, card_dim.svg and ad_placeholder.svg;
DIR is assets/ unless --out gives another. Change the cards here, not in the files.
"""
import argparse
import math
import os

from lean_svg import lean
from scenekit import scene_text

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
BACKGROUND = [1543, 720]
ABOUT = "Written by tools/make_cards.py: change the card there."

# ---------------------------------------------------------------- art
# Digits and signs are thick round strokes: a dark edge of the same hue, the colour, and
# a thin light stroke on the lit side, as the game's buttons draw their marks.
DIGIT_BOX = (60, 90)
RED = ("#e8503a", "#8e2614", "#ffb09a")
GREEN = ("#5cb83e", "#2c6a1c", "#c8f0a8")

DIGITS = {
    "0": '<ellipse cx="30" cy="45" rx="17" ry="31" fill="none" stroke="{c}" stroke-width="{w}"/>',
    "1": '<path d="M18 26 L32 13 L32 77" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>',
    "2": '<path d="M14 29 C14 8 46 8 46 29 C46 45 24 55 14 77 L47 77" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>',
    "3": '<path d="M15 21 C21 9 45 10 45 27 C45 39 35 43 27 44 C37 44 47 49 47 61 C47 80 20 82 13 70" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>',
    "4": '<path d="M38 77 L38 13 L12 57 L48 57" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>',
    "5": '<path d="M45 13 L20 13 L17 42 C25 36 47 35 47 57 C47 80 21 82 13 70" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>',
    "6": '<path d="M43 18 C31 8 14 17 14 48 C14 71 24 78 31 78 C42 78 47 69 47 59 C47 48 40 42 31 42 C22 42 15 48 14 55" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>',
    "7": '<path d="M13 13 L47 13 L25 77" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>',
    "8": '<ellipse cx="30" cy="28" rx="14" ry="15" fill="none" stroke="{c}" stroke-width="{w}"/>'
         '<ellipse cx="30" cy="60" rx="17" ry="17" fill="none" stroke="{c}" stroke-width="{w}"/>',
    "9": '<path d="M17 72 C29 82 46 73 46 42 C46 19 36 12 29 12 C18 12 13 21 13 31 C13 42 20 48 29 48 C38 48 45 42 46 35" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>',
}
SIGNS = {
    "plus": '<path d="M30 24 L30 66 M9 45 L51 45" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round"/>',
    "equals": '<path d="M11 35 L49 35 M11 56 L49 56" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round"/>',
    "undo": '<path d="M50 58 C50 38 36 32 24 32 L12 32 M22 20 L10 32 L22 44" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>',
    "tick": '<path d="M9 47 L24 64 L52 24" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>',
}


def mark(shape, colours):
    """A mark in three strokes: edge, colour, and the light one nudged to the top left."""
    main, edge, light = colours
    layers = [
        f'<g transform="translate(1 4)" opacity="0.25">{shape.format(c=edge, w=17, r=8.5)}</g>',
        shape.format(c=edge, w=17, r=8.5),
        shape.format(c=main, w=11, r=5.5),
        f'<g transform="translate(-1.5 -1.5)" opacity="0.8">{shape.format(c=light, w=3, r=1.5)}</g>',
    ]
    w, h = DIGIT_BOX
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + "\n".join(layers) + "\n</svg>\n")


def key_tile():
    """A cream tile for a key, edged in the dialog's warm brown, with a lip and a shine."""
    return '''<svg xmlns="http://www.w3.org/2000/svg" width="130" height="130" viewBox="0 0 130 130">
<defs>
<radialGradient id="t" cx="45" cy="35" r="120" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#ffffff"/>
<stop offset="0.5" stop-color="#fff3d6"/>
<stop offset="1" stop-color="#f6dcaa"/>
</radialGradient>
</defs>
<rect x="9" y="16" width="114" height="108" rx="30" fill="#3a1e08" fill-opacity="0.22"/>
<rect x="7" y="12" width="116" height="108" rx="30" fill="#d99a5c" stroke="#8a5220" stroke-width="5"/>
<rect x="7" y="6" width="116" height="108" rx="30" fill="url(#t)" stroke="#8a5220" stroke-width="5"/>
<path d="M18 48 Q18 17 49 17 L88 17" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-opacity="0.85"/>
</svg>
'''


def framed_card(w, h):
    """A card of the game's dialogs: cream, in a warm wooden frame, plain so what it holds
    stands out."""
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
<defs>
<linearGradient id="frame" x1="0" y1="6" x2="0" y2="{h - 16}" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#f0b878"/>
<stop offset="1" stop-color="#c9844a"/>
</linearGradient>
<radialGradient id="inside" cx="{w // 3}" cy="90" r="{w * 0.85:.0f}" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#fffdf6"/>
<stop offset="0.6" stop-color="#fff4dc"/>
<stop offset="1" stop-color="#fbe6bc"/>
</radialGradient>
</defs>
<rect x="10" y="18" width="{w - 20}" height="{h - 24}" rx="44" fill="#3a1e08" fill-opacity="0.25"/>
<rect x="6" y="6" width="{w - 12}" height="{h - 22}" rx="44" fill="url(#frame)" stroke="#8a5220" stroke-width="6"/>
<rect x="26" y="26" width="{w - 52}" height="{h - 62}" rx="30" fill="url(#inside)" stroke="#b9753b" stroke-width="4"/>
<path d="M20 110 Q20 20 110 20 L{w // 2 + 20} 20" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-opacity="0.55"/>
<path d="M44 120 Q44 44 118 44" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" stroke-opacity="0.8"/>
</svg>
'''


def entry_slot():
    """Where a keyed digit shows: a soft sunken box."""
    return '''<svg xmlns="http://www.w3.org/2000/svg" width="64" height="96" viewBox="0 0 64 96">
<rect x="3" y="3" width="58" height="90" rx="14" fill="#f3dcae" stroke="#b9753b" stroke-width="4"/>
<path d="M10 22 Q10 10 22 10" fill="none" stroke="#c99a5c" stroke-width="4" stroke-linecap="round"/>
</svg>
'''


RING = 280       # a ring's picture, square
RING_RADIUS = 116
SEGMENTS = 24


def ring_segment():
    """One segment of a ring at its top; the ring turns copies of it round its middle."""
    c = RING / 2
    half = math.radians(360 / SEGMENTS / 2 - 1.6)
    x0, x1 = c - RING_RADIUS * math.sin(half), c + RING_RADIUS * math.sin(half)
    y = c - RING_RADIUS * math.cos(half)
    arc = f"M{x0:.2f} {y:.2f} A{RING_RADIUS} {RING_RADIUS} 0 0 1 {x1:.2f} {y:.2f}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{RING}" height="{RING}" viewBox="0 0 {RING} {RING}">\n'
            f'<path d="{arc}" fill="none" stroke="#c8650f" stroke-width="26"/>\n'
            f'<path d="{arc}" fill="none" stroke="#ffa733" stroke-width="18"/>\n</svg>\n')


def ring_track():
    """The ring's groove, where the segments stand: it shows how much has gone."""
    c = RING / 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{RING}" height="{RING}" viewBox="0 0 {RING} {RING}">\n'
            f'<circle cx="{c}" cy="{c}" r="{RING_RADIUS}" fill="none" stroke="#e7c48e" stroke-width="30"/>\n</svg>\n')


def dim_layer():
    """The game darkened under a card."""
    w, h = BACKGROUND
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<g opacity="0.5"><rect x="0" y="0" width="{w}" height="{h}" fill="#1a1030"/></g>\n</svg>\n')


def ad_placeholder():
    """Plainly not part of the game: a grey card with a dashed frame and the letters AD."""
    return '''<svg xmlns="http://www.w3.org/2000/svg" width="600" height="400" viewBox="0 0 600 400">
<rect x="6" y="14" width="588" height="380" rx="26" fill="#000000" fill-opacity="0.25"/>
<rect x="6" y="6" width="588" height="380" rx="26" fill="#eceff1" stroke="#455a64" stroke-width="6"/>
<rect x="30" y="30" width="540" height="332" rx="14" fill="none" stroke="#90a4ae" stroke-width="4" stroke-dasharray="18 12"/>
<g transform="translate(176 70)" fill="none" stroke="#455a64" stroke-width="30" stroke-linecap="round" stroke-linejoin="round">
<path d="M10 170 L70 10 L130 170 M34 112 L106 112"/>
<path d="M170 10 L170 170 L205 170 C285 170 285 10 205 10 Z"/>
</g>
</svg>
'''


def pause_button():
    """The steps' pause button: a glossy disc, muted so it does not call a child, with two
    white bars, in the style of the game's round buttons."""
    bars = "M56 40 L56 84 M84 40 L84 84"
    def drawn(colour, width):
        return f'<path d="{bars}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140" viewBox="0 0 140 140">
<defs>
<radialGradient id="f" cx="50.4" cy="36.8" r="86.8" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#e4dcf4"/>
<stop offset="0.42" stop-color="#a494cc"/>
<stop offset="1" stop-color="#7d6cab"/>
</radialGradient>
</defs>
<ellipse cx="70" cy="128" rx="50.4" ry="8.4" fill="#3a1e08" fill-opacity="0.22"/>
<circle cx="70" cy="68" r="56" fill="#6a5a98" stroke="#463a6e" stroke-width="5"/>
<circle cx="70" cy="62" r="56" fill="url(#f)" stroke="#463a6e" stroke-width="5"/>
<path d="M26.8 46.3 A46 46 0 0 1 60.4 17" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" stroke-opacity="0.6"/>
<g transform="translate(0 4)" opacity="0.3">{drawn("#463a6e", 26)}</g>
{drawn("#463a6e", 26)}
{drawn("#ffffff", 16)}
</svg>
'''


def art():
    pictures = {f"digit_{d}": mark(shape, RED) for d, shape in DIGITS.items()}
    pictures.update({f"sign_{name}": mark(shape, GREEN) for name, shape in SIGNS.items()})
    pictures["gate_key"] = key_tile()
    pictures["gate_card"] = framed_card(*CARD[2:])
    pictures["gate_slot"] = entry_slot()
    pictures["ring_segment"] = ring_segment()
    pictures["ring_track"] = ring_track()
    pictures["pause_card"] = framed_card(*PAUSE_CARD[2:])
    pictures["button_pause"] = pause_button()
    pictures["card_dim"] = dim_layer()
    pictures["ad_placeholder"] = ad_placeholder()
    return pictures


# ---------------------------------------------------------------- scenes
def image(sprite, w, h=None, **more):
    return dict({"sprite": sprite, "size": [w, h if h is not None else w]}, **more)


def number(name, x, y, height):
    """A number of digit pictures (see src/flow/DigitNumber.hpp): the tens and the ones,
    each the ten digits, side by side."""
    w = height * DIGIT_BOX[0] / DIGIT_BOX[1]
    pitch = round(w * 0.78)

    def place(which, dx):
        return {"name": f"{name}{which}", "position": [dx, 0],
                "children": [{"name": f"{name}{which}{d}", "active": d == 0,
                              "image": image(f"digit_{d}", round(w), height, touchable=False)} for d in range(10)]}

    return {"name": name, "position": [x, y], "children": [place("tens", -pitch / 2), place("ones", pitch / 2)]}


def dim(name):
    """The game darkened under the card; it takes the presses that miss the card's buttons."""
    return {"name": name, "position": [480, 320], "image": image("card_dim", *BACKGROUND)}


CARD = (480, 320, 720, 520)
# A double tap on a link lands its second tap on the card: the keys take none then.
GUARD = 0.5
KEY = 92
KEY_PITCH = 100
KEY_ROWS = (335, 450)
# The pad as a phone's reads: 1 to 5 over 6 to 9 and 0, the undo and the tick at the end.
KEYS = (("1", "2", "3", "4", "5", "undo"), ("6", "7", "8", "9", "0", "tick"))


def close_button(name, run, active=True, card=CARD):
    x, y, w, h = card
    o = {"name": name, "position": [x + w / 2 - 26, y - h / 2 + 26], "image": image("button_close", 84),
         "collider": {"circle": 42}, "button": {"run": run}, "tap": {"sound": "click"}}
    if not active:
        o["active"] = False
    return o


def ring(name, x, y, size=RING):
    """A ring of SEGMENTS segments round (x, y), clockwise from the top, over its groove."""
    return [{"name": name + "track", "position": [x, y], "image": image("ring_track", size, touchable=False)},
            {"name": name, "position": [x, y],
             "children": [dict({"name": f"{name}{i}", "position": [0, 0],
                                "image": image("ring_segment", size, touchable=False)},
                               **({"rotation": round(i * 360 / SEGMENTS, 2)} if i else {}))
                          for i in range(SEGMENTS)]}]


def gate_scene():
    x, y, w, h = CARD
    sum_y = 175

    def key(label, column, row):
        run = {"undo": "undo", "tick": "enter"}.get(label, "key" + label)
        if label in ("undo", "tick"):
            face = {"name": f"key{label}sign", "image": image(f"sign_{label}", 46, 69, touchable=False)}
        else:
            face = {"name": f"key{label}digit", "image": image(f"digit_{label}", 44, 66, touchable=False)}
        face["position"] = [0, -3]
        return {"name": f"key{label}", "position": [x + (column - 2.5) * KEY_PITCH, KEY_ROWS[row]],
                "image": image("gate_key", KEY), "collider": {"box": [KEY, KEY]},
                "button": {"run": f"parentalgate.{run}", "guard": GUARD}, "tap": {"sound": "click"},
                "children": [face]}

    def sign(name, sx):
        return {"name": name, "position": [sx, sum_y], "image": image(f"sign_{name}", 60, 90, touchable=False)}

    entry_x = 650
    slot_dx = 36

    def entry_place(which, dx):
        return {"name": f"entry{which}", "position": [dx, 0],
                "children": [{"name": f"entry{which}{d}", "active": False,
                              "image": image(f"digit_{d}", 54, 81, touchable=False)} for d in range(10)]}

    question = {"name": "question", "position": [0, 0], "children": [
        number("first", 250, sum_y, 96),
        sign("plus", 345),
        number("second", 440, sum_y, 96),
        sign("equals", 530),
        {"name": "slottens", "position": [entry_x - slot_dx, sum_y], "image": image("gate_slot", 64, 96, touchable=False)},
        {"name": "slotones", "position": [entry_x + slot_dx, sum_y], "image": image("gate_slot", 64, 96, touchable=False)},
        {"name": "entry", "position": [entry_x, sum_y], "children": [entry_place("tens", -slot_dx), entry_place("ones", slot_dx)]},
        *[key(label, column, row) for row, labels in enumerate(KEYS) for column, label in enumerate(labels)],
    ]}
    lockout = {"name": "lockout", "active": False, "position": [0, 0], "children": [
        *ring("lockring", x, y + 10),
        {"name": "bigpadlock", "position": [x, y + 4], "image": image("lock", 135, 150, touchable=False)},
    ]}
    return {
        "about": ABOUT,
        "camera": {"background": "#000000"},
        "objects": [
            dim("gatedim"),
            {"name": "gatecard", "position": [x, y], "image": image("gate_card", w, h)},
            # The padlock on the card's top edge: this card is shut to children.
            {"name": "gatelock", "position": [x, y - h / 2 + 14], "image": image("lock", 64, 71)},
            question,
            lockout,
            close_button("gateclose", "parentalgate.close"),
            {"name": "gate", "controllers": [{"class": "parentalgate", "fields": {
                "first": "first", "second": "second", "entry": "entry", "question": "question",
                "lockout": "lockout", "ring": "lockring"}}]},
        ]}


PAUSE_CARD = (480, 320, 600, 300)
PAUSE_BUTTON = 130
# A press held this long on home ends the game; a child's tap is far shorter.
HOME_HOLD = 1


def pause_scene():
    x, y, w, h = PAUSE_CARD
    row = y - 6

    def big(name, sprite, bx, run, active=True, **more):
        o = dict({"name": name, "position": [bx, row], "image": image(sprite, PAUSE_BUTTON),
                  "collider": {"circle": PAUSE_BUTTON * 0.46}, "button": dict({"run": run}, **more)})
        if not active:
            o["active"] = False
        return o

    resume = dict(big("resume", "button_play", x - 170, "pausecard.resume"), tap={"sound": "click"})
    # The sound switch, as the menu's speaker.
    speaker = {"name": "pausespeaker", "controllers": [{"class": "speakerbutton", "fields": {
        "soundon": "pausesoundon", "soundoff": "pausesoundoff", "onaudio": "pausespeakeraudio"}}], "children": [
        big("pausesoundon", "button_sound_on", x, "speakerbutton.onclick"),
        big("pausesoundoff", "button_sound_off", x, "speakerbutton.onclick", active=False),
        {"name": "pausespeakeraudio", "audio": {"sound": "speaker_on"}}]}
    return {
        "about": ABOUT,
        "camera": {"background": "#000000"},
        "objects": [
            dim("pausedim"),
            {"name": "pausecardback", "position": [x, y], "image": image("pause_card", w, h)},
            resume,
            speaker,
            *ring("homering", x + 170, row, round(PAUSE_BUTTON * 1.5)),
            big("home", "button_home", x + 170, "pausecard.gohome", hold=HOME_HOLD),
            {"name": "pause", "controllers": [{"class": "pausecard", "fields": {
                "homebutton": "home", "homering": "homering"}}]},
        ]}


def ad_scene():
    x, y = CARD[:2]
    return {
        "about": ABOUT,
        "camera": {"background": "#000000"},
        "objects": [
            dim("addim"),
            {"name": "adplaceholder", "position": [x, y], "image": image("ad_placeholder", 600, 400)},
            {"name": "adtimerframe", "position": [x, y + 145], "image": image("progress_frame", 324, 42)},
            {"name": "adtimer", "position": [x, y + 145], "image": image("progress_fill", 300, 26, fill=0)},
            {"name": "adclose", "active": False, "position": [x + 300 - 20, y - 200 + 20],
             "image": image("button_close", 84), "collider": {"circle": 42},
             "button": {"run": "adcard.close"}, "tap": {"sound": "click"}},
            {"name": "ad", "controllers": [{"class": "adcard", "fields": {"closebutton": "adclose",
                                                                          "timer": "adtimer"}}]},
        ]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", metavar="DIR", default=os.path.join(ROOT, "assets"),
                        help="write DIR/scenes/ and DIR/art/ (assets/)")
    out = parser.parse_args().out
    for folder in ("scenes", "art"):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
    for name, scene in (("parental gate", gate_scene()), ("ad card", ad_scene()), ("pause card", pause_scene())):
        with open(os.path.join(out, "scenes", name + ".json"), "w") as f:
            f.write(scene_text(scene))
    for name, svg in art().items():
        with open(os.path.join(out, "art", name + ".svg"), "w") as f:
            f.write(lean(svg))


if __name__ == "__main__":
    main()
