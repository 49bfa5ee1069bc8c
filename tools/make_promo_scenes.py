#!/usr/bin/env python3
"""Writes the menu scene and the cross-promotion scene, whose grids of game tiles are
too repetitive to keep by hand:

    python3 tools/make_promo_scenes.py [--out DIR]

writes DIR/scenes/scene 1.json and DIR/scenes/more game scene.json, DIR being assets/ unless
--out gives another. The tile of each
button is the picture of the game its link-table entry opens (assets/data/links.json), so
buttons that open the same game look the same. Change the layout here, not in the files.
"""
import json
import os

from scenekit import BACKGROUND, ROOT, button, image, pulse, scenes_folder, write_scene

LINKS = json.load(open(os.path.join(ROOT, "assets", "data", "links.json")))

COLUMNS, ROWS = 5, 4
PITCH = (164, 112)
TILE = 104
# The grid of tiles, a little smaller than the panel's own size so the buttons around it
# stay clear of the tiles.
GRID_CENTRE = (452, 326)
GRID_SCALE = 0.92


def tile_pages(prefix, controller, table):
    """Pages of COLUMNS x ROWS tiles; button n opens the entry table[n - 1]."""
    per_page = COLUMNS * ROWS
    pages = []
    for first in range(0, len(table), per_page):
        tiles = []
        for i, entry in enumerate(table[first:first + per_page]):
            n = first + i + 1
            col, row = i % COLUMNS, i // COLUMNS
            x = (col - (COLUMNS - 1) / 2) * PITCH[0]
            y = (row - (ROWS - 1) / 2) * PITCH[1]
            tiles.append({"name": f"{prefix}tile{n}", "position": [x, y],
                          "image": image(f"game_{entry:02d}", TILE),
                          "button": {"run": f"{controller}.game{n}"}})
        pages.append({"name": f"{prefix}page{len(pages) + 1}", "children": tiles})
    return pages


def tile_grid(prefix, controller, table):
    """The panel of tiles with its page arrows and dots, turned by a tilepager."""
    pages = tile_pages(prefix, controller, table)
    count = len(pages)
    dots = [{"name": f"{prefix}dot{i + 1}", "position": [(i - (count - 1) / 2) * 36, 0],
             "image": image("page_dot", 24)} for i in range(count)]
    return [
        {"name": f"{prefix}panel", "position": [0, 0], "image": image("promo_panel", 900, 560)},
        {"name": f"{prefix}pages", "children": pages},
        button(f"{prefix}back", "arrow_left", -448, 0, 92, "tilepager.previouspage"),
        button(f"{prefix}forward", "arrow_right", 448, 0, 92, "tilepager.nextpage"),
        {"name": f"{prefix}dots", "position": [0, 255], "children": dots},
        {"name": f"{prefix}marker", "position": [0, 255], "image": image("page_dot_on", 24)},
    ], {"class": "tilepager", "fields": {"pages": f"{prefix}pages", "back": f"{prefix}back",
                                        "forward": f"{prefix}forward", "dots": f"{prefix}dots",
                                        "marker": f"{prefix}marker"}}


def menu_scene():
    grid, pager = tile_grid("panel", "moreAPP", LINKS["panel"])
    # Tile buttons on the pager's arrows run the pager of their own grid.
    for o in grid:
        if "button" in o and o["button"]["run"].startswith("tilepager"):
            o["button"]["on"] = "moregame"
    moregame = {"name": "moregame", "position": list(GRID_CENTRE), "scale": GRID_SCALE, "children": grid,
                "controllers": [pager]}
    moregame["children"].append(button("skipbutton", "button_skip", 485, -270, 105, "moreAPP.skipbutton"))
    bg = {"name": "bg", "active": False, "position": list(GRID_CENTRE), "scale": GRID_SCALE, "children": [
        {"name": "bgpanel", "image": image("promo_panel", 900, 560)},
        {"name": "bgburger", "position": [0, -10], "image": image("loading_burger", 300, 260),
         "animator": {"clips": [{"name": "hop", "length": 0.9, "loop": True, "smooth": True,
                                 "offset": [[0, 0, 0], [0.45, 0, -24], [0.9, 0, 0]]}]}},
        # A hand points the way on: the next button.
        {"name": "bghand", "position": [415, 190], "rotation": 180, "image": image("pointer_hand", 110, touchable=False),
         "animator": {"clips": [{"name": "point", "length": 0.8, "loop": True, "smooth": True,
                                 "offset": [[0, 0, 0], [0.4, -14, -16], [0.8, 0, 0]]}]}},
    ]}
    ad = {"name": "ad", "active": False, "children": [
        {"name": "addim", "position": [480, 320], "image": image("dim", *BACKGROUND)},
        {"name": "moreAPP", "controllers": [{"class": "moreAPP", "fields": {"moregame": "moregame", "bg": "bg"}}]},
        moregame,
        bg,
        button("nextbutton", "button_next", 900, 578, 120, "moreAPP.next", animator=pulse()),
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
        "objects": [
            {"name": "background", "position": [480, 320], "image": image("menu_bg", *BACKGROUND)},
            button("playbutton", "button_play", 480, 530, 190, "playbotton.playbotton2", animator=pulse(1.4, 1.0, 1.07)),
            button("ratebutton", "button_rate", 110, 565, 110, "playbotton.rateus"),
            button("morebutton", "button_more", 850, 565, 110, "playbotton.morefun"),
            {"name": "menu", "controllers": [{"class": "playbotton", "fields": {"ad": "ad", "exitGame": "exitGame"}}]},
            ad,
            exit_game,
        ]}


def promo_scene():
    grid, pager = tile_grid("screen", "moreAPPs", LINKS["screen"])
    return {
        "about": "Written by tools/make_promo_scenes.py: change the layout there.",
        "camera": {"background": "#bfe6ff"},
        "objects": [
            {"name": "background", "position": [480, 320], "image": image("promo_bg", *BACKGROUND)},
            {"name": "games", "position": list(GRID_CENTRE), "scale": GRID_SCALE, "children": grid,
             "controllers": [pager]},
            {"name": "AD", "position": [790, 530], "children": [
                {"name": "adbox", "image": image("ad_box", 300, 186),
                 "animator": pulse(1.6, 1.0, 1.04)},
                button("closebutton", "button_close", 138, -84, 64, "moreAPPs.Cross"),
            ]},
            button("skipbutton", "button_skip", 898, 78, 105, "moreAPPs.skipbutton"),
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
    menu = with_tap_sounds(menu_scene(), silent={"nextbutton"})
    for name, scene in (("scene 1", menu), ("more game scene", promo_scene())):
        write_scene(folder, name, scene)


if __name__ == "__main__":
    main()
