#!/usr/bin/env python3
"""Writes the menu scene and the cross-promotion scene, whose grids of game tiles are
too repetitive to keep by hand:

    python3 tools/make_promo_scenes.py [--out DIR]

writes DIR/scenes/scene 1.json and DIR/scenes/more game scene.json, DIR being assets/ unless
--out gives another. The tile of each
button is the picture of the game its link-table entry opens (assets/data/links.json), so
buttons that open the same game look the same; no two of those stand side by side or one
above the other. Change the layout here, not in the files.
"""
import json
import os

from scenekit import BACKGROUND, ROOT, button, image, pulse, scenes_folder, shown_tap, write_scene

LINKS = json.load(open(os.path.join(ROOT, "assets", "data", "links.json")))

COLUMNS, ROWS = 5, 3
PITCH = (164, 112)
TILE = 104
# The panels, a little smaller than their own size so the buttons around them stay clear
# of the tiles.
GRID_CENTRE = (452, 326)
GRID_SCALE = 0.92
# The panel of tiles stands in the upper part of the screen, clear of the menu's Play
# button, where a quick second tap on Play lands, and of the cross-promotion screen's ad
# box.
SHELF_CENTRE = (452, 224)
SHELF = (900, 436)
FIRST_ROW = -128
PLAY = (480, 530, 190)
AD_BOX = (790, 530, 300, 186)
# Buttons that leave the game take no press this long after they come into view: the
# second tap of a double tap lands on whatever the first one opened.
GUARD = 0.5
# The panel's next button: right of the panel, between it and the menu's more-games button.
NEXT = (902, 458, 100)


def leaving(o):
    """A button that opens a page outside the game, guarded."""
    o["button"]["guard"] = GUARD
    return o


def arrange(buttons):
    """The page's (button, entry) pairs in slot order, as near the link table's order as
    it goes with no two equal entries side by side or one above the other."""
    slots = []

    def clash(entry):
        col, row = len(slots) % COLUMNS, len(slots) // COLUMNS
        return (col > 0 and slots[-1][1] == entry) or (row > 0 and slots[-COLUMNS][1] == entry)

    def place(rest):
        for i, pair in enumerate(rest):
            if not clash(pair[1]):
                slots.append(pair)
                if place(rest[:i] + rest[i + 1:]):
                    return True
                slots.pop()
        return not rest

    if not place(buttons):
        raise SystemExit(f"make_promo_scenes: no way to part equal tiles among {buttons}")
    return slots


def keep_clear(pages, left, top, right, bottom, what):
    """Fails unless every tile lies outside the world box, which `what` needs free."""
    half = TILE * GRID_SCALE / 2
    for page in pages:
        for tile in page["children"]:
            x = SHELF_CENTRE[0] + tile["position"][0] * GRID_SCALE
            y = SHELF_CENTRE[1] + tile["position"][1] * GRID_SCALE
            if x + half > left and x - half < right and y + half > top and y - half < bottom:
                raise SystemExit(f"make_promo_scenes: {tile['name']} lies on {what}")


def box(x, y, w, h):
    """The world box of that size around (x, y): left, top, right, bottom."""
    return x - w / 2, y - h / 2, x + w / 2, y + h / 2


def paged(table):
    """The (button, entry) pairs of each page, up to COLUMNS x ROWS a page, in button
    order: a button whose game its page shows already begins the next page, so no page
    shows one game twice and the pages still turn through the buttons in order."""
    per_page = COLUMNS * ROWS
    pages = [[]]
    for n, entry in enumerate(table, start=1):
        if len(pages[-1]) == per_page or entry in (e for _, e in pages[-1]):
            pages.append([])
        pages[-1].append((n, entry))
    return pages


def tile_pages(prefix, controller, table):
    """Pages of COLUMNS x ROWS tiles; button n opens the entry table[n - 1]."""
    pages = []
    for page in paged(table):
        tiles = []
        for slot, (n, entry) in enumerate(arrange(page)):
            col, row = slot % COLUMNS, slot // COLUMNS
            x = (col - (COLUMNS - 1) / 2) * PITCH[0]
            y = FIRST_ROW + row * PITCH[1]
            tiles.append(leaving({"name": f"{prefix}tile{n}", "position": [x, y],
                                  "image": image(f"game_{entry:02d}", TILE),
                                  "button": {"run": f"{controller}.game{n}"}}))
        pages.append({"name": f"{prefix}page{len(pages) + 1}", "children": tiles})
    return pages


def tile_grid(prefix, controller, table):
    """The panel of tiles with its page arrows and dots, turned by a tilepager, and the
    pages themselves."""
    pages = tile_pages(prefix, controller, table)
    count = len(pages)
    dots = [{"name": f"{prefix}dot{i + 1}", "position": [(i - (count - 1) / 2) * 36, 0],
             "image": image("page_dot", 24)} for i in range(count)]
    return [
        {"name": f"{prefix}panel", "position": [0, 0], "image": image("promo_panel", *SHELF)},
        {"name": f"{prefix}pages", "children": pages},
        button(f"{prefix}back", "arrow_left", -448, 0, 92, "tilepager.previouspage"),
        button(f"{prefix}forward", "arrow_right", 448, 0, 92, "tilepager.nextpage"),
        {"name": f"{prefix}dots", "position": [0, SHELF[1] / 2 - 25], "children": dots},
        {"name": f"{prefix}marker", "position": [0, SHELF[1] / 2 - 25], "image": image("page_dot_on", 24)},
    ], {"class": "tilepager", "fields": {"pages": f"{prefix}pages", "back": f"{prefix}back",
                                        "forward": f"{prefix}forward", "dots": f"{prefix}dots",
                                        "marker": f"{prefix}marker"}}, pages


# The speaker a grown-up turns all the game's sound off and on with: in the row of the
# menu's buttons, between Play and the maker's page, clear of every other button of the
# scene (the panel's and the exit dialog's too, which the top corners are not).
SPEAKER = (668, 568, 100)
MENU_MUSIC = "menu_tune"


def speaker():
    """The speaker button: one picture for each state, one shown at a time, both running
    the speakerbutton, and the chime heard as the sound comes back."""
    x, y, size = SPEAKER
    run = "speakerbutton.onclick"
    return {"name": "speaker", "children": [
        button("soundon", "button_sound_on", x, y, size, run),
        button("soundoff", "button_sound_off", x, y, size, run, active=False),
        {"name": "speakeraudio", "audio": {"sound": "speaker_on"}},
    ], "controllers": [{"class": "speakerbutton", "fields": {
        "soundon": "soundon", "soundoff": "soundoff", "onaudio": "speakeraudio"}}]}


def button_boxes(objects, origin=(0, 0), scale=1.0):
    """(name, world box) of every button in the tree, through its parents' places and scales."""
    for o in objects:
        x = origin[0] + o.get("position", [0, 0])[0] * scale
        y = origin[1] + o.get("position", [0, 0])[1] * scale
        inner = scale * o.get("scale", 1)
        if "button" in o:
            w, h = o["image"]["size"]
            yield o["name"], box(x, y, w * inner, h * inner)
        yield from button_boxes(o.get("children", []), (x, y), inner)


def keep_speaker_clear(scene):
    """Fails unless no other button of the scene, in any of its layers, overlaps the speaker."""
    boxes = dict(button_boxes(scene["objects"]))
    left, top, right, bottom = boxes["soundon"]
    for name, (l, t, r, b) in boxes.items():
        if name not in ("soundon", "soundoff") and r > left and l < right and b > top and t < bottom:
            raise SystemExit(f"make_promo_scenes: {name} lies on the speaker")
    return scene


def menu_scene():
    grid, pager, pages = tile_grid("panel", "moreAPP", LINKS["panel"])
    # Play half-grown by its pulse: the panel opens under the finger that tapped it.
    keep_clear(pages, *box(PLAY[0], PLAY[1], PLAY[2] * 1.07, PLAY[2] * 1.07), "the Play button")
    # Tile buttons on the pager's arrows run the pager of their own grid.
    for o in grid:
        if "button" in o and o["button"]["run"].startswith("tilepager"):
            o["button"]["on"] = "moregame"
    moregame = {"name": "moregame", "position": list(SHELF_CENTRE), "scale": GRID_SCALE, "children": grid,
                "controllers": [pager]}
    moregame["children"].append(button("skipbutton", "button_skip", 485, -159, 105, "moreAPP.skipbutton"))
    bg = {"name": "bg", "active": False, "position": list(GRID_CENTRE), "scale": GRID_SCALE, "children": [
        {"name": "bgpanel", "image": image("promo_panel", 900, 560)},
        {"name": "bgburger", "position": [0, -10], "image": image("loading_burger", 300, 260),
         "animator": {"clips": [{"name": "hop", "length": 0.9, "loop": True, "smooth": True,
                                 "offset": [[0, 0, 0], [0.45, 0, -24], [0.9, 0, 0]]}]}},
        # A hand points the way on: the next button.
        {"name": "bghand", "position": [405, 109], "rotation": 180, "image": image("pointer_hand", 110, touchable=False),
         "animator": {"clips": [{"name": "point", "length": 0.8, "loop": True, "smooth": True,
                                 "offset": [[0, 0, 0], [0.4, -14, -16], [0.8, 0, 0]]}]}},
    ]}
    ad = {"name": "ad", "active": False, "children": [
        {"name": "addim", "position": [480, 320], "image": image("dim", *BACKGROUND)},
        {"name": "moreAPP", "controllers": [{"class": "moreAPP", "fields": {"moregame": "moregame", "bg": "bg"}}]},
        moregame,
        bg,
        # Above the row of the menu's own buttons, clear of the more-games button under it.
        shown_tap(button("nextbutton", "button_next", *NEXT, "moreAPP.next", animator=pulse())),
    ]}
    exit_game = {"name": "exitGame", "active": False, "children": [
        {"name": "exitdim", "position": [480, 320], "image": image("dim", *BACKGROUND)},
        {"name": "dialog", "position": [480, 320], "image": image("dialog_panel", 560, 380)},
        button("yesbutton", "button_yes", 370, 430, 120, "playbotton.yes"),
        button("nobutton", "button_no", 590, 430, 120, "playbotton.no"),
    ]}
    return {
        "about": "Written by tools/make_promo_scenes.py: change the layout there.",
        "camera": {"background": "#f6e7cf"},
        "music": MENU_MUSIC,
        "objects": [
            {"name": "background", "position": [480, 320], "image": image("menu_bg", *BACKGROUND)},
            shown_tap(button("playbutton", "button_play", *PLAY, "playbotton.playbotton2",
                             animator=pulse(1.4, 1.0, 1.07))),
            leaving(button("ratebutton", "button_rate", 110, 565, 110, "playbotton.rateus")),
            leaving(button("morebutton", "button_more", 850, 565, 110, "playbotton.morefun")),
            {"name": "menu", "controllers": [{"class": "playbotton", "fields": {"ad": "ad", "exitGame": "exitGame"}}]},
            speaker(),
            ad,
            exit_game,
        ]}


def promo_scene():
    grid, pager, pages = tile_grid("screen", "moreAPPs", LINKS["screen"])
    # The box at its pulse's largest, with its close button on the corner.
    keep_clear(pages, *box(AD_BOX[0], AD_BOX[1], AD_BOX[2] * 1.04, AD_BOX[3] * 1.04), "the ad box")
    keep_clear(pages, *box(AD_BOX[0] + 138, AD_BOX[1] - 84, 64, 64), "the ad box's close button")
    return {
        "about": "Written by tools/make_promo_scenes.py: change the layout there.",
        "camera": {"background": "#bfe6ff"},
        "music": MENU_MUSIC,
        "objects": [
            {"name": "background", "position": [480, 320], "image": image("promo_bg", *BACKGROUND)},
            {"name": "games", "position": list(SHELF_CENTRE), "scale": GRID_SCALE, "children": grid,
             "controllers": [pager]},
            {"name": "AD", "position": list(AD_BOX[:2]), "children": [
                {"name": "adbox", "image": image("ad_box", *AD_BOX[2:]),
                 "animator": pulse(1.6, 1.0, 1.04)},
                button("closebutton", "button_close", 138, -84, 64, "moreAPPs.Cross"),
            ]},
            shown_tap(button("skipbutton", "button_skip", 898, 78, 105, "moreAPPs.skipbutton")),
            {"name": "promo", "controllers": [{"class": "moreAPPs", "fields": {"AD": "AD"}}]},
        ]}


def with_tap_sounds(scene, silent):
    """Every button of the scene clicks softly at a tap, beside what it does, but those
    named in `silent` (the panel's next button opens its scene with no sound)."""
    def walk(objects):
        for o in objects:
            if "button" in o and o["name"] not in silent:
                o["tap"] = {"sound": "click"}
            walk(o.get("children", []))
    walk(scene["objects"])
    return scene


def main():
    folder = scenes_folder(__doc__)
    # The speaker is heard only as the sound comes back.
    menu = with_tap_sounds(keep_speaker_clear(menu_scene()), silent={"nextbutton", "soundon", "soundoff"})
    for name, scene in (("scene 1", menu), ("more game scene", promo_scene())):
        write_scene(folder, name, scene)


if __name__ == "__main__":
    main()
