#!/usr/bin/env python3
"""Writes the two scenes the choice-item tests play on, one row of stand-in items a group:

    python3 tests/scenes/interaction/make_fixtures.py [--out DIR]

writes DIR/assembly.json (the cheese and vegetable choices over a burger) and
DIR/sides.json (drinks, fries and popcorn on a tray), DIR being this folder unless --out
gives another. Every picture is the loading sparkle: the tests look at names, places and
what is shown, not at the art. Change the scenes here, not in the files.
"""
import argparse
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ITEM_Y = 100  # a group's items stand in a row; each returns to its rest below the row


def sprite(size):
    return {"sprite": "loading_sparkle", "size": size}


def picture(name, x, y, size, active=True):
    o = {"name": name, "position": [x, y], "image": sprite(size)}
    if not active:
        o["active"] = False
    return o


def target(name, x, y, size, box):
    return dict(picture(name, x, y, size), collider={"box": box})


def sparkles(name, x, y):
    return {"name": name, "position": [x, y], "audio": {"sound": "sparkle"},
            "particles": {"burst": 20, "duration": 0.3, "lifetime": [0.4, 0.6], "speed": [80, 160],
                          "shape": "star", "colours": ["#ffd54a", "#ff7aa2"]}}


def group(grid, items, shared, particle, rest_y):
    """The rests and the grid of one group of choice items. `items` are (name, x, class);
    each item's fields bind the group's `shared` names, its grid, itself, its rest and the
    group's sparkles."""
    rests = [{"name": name + "rest", "position": [x, rest_y]} for name, x, _ in items]
    children = []
    for name, x, cls in items:
        fields = {n: n for n in shared + [grid, name]}
        fields.update(juiceStartPosition=name + "rest", Particle=particle, particleaudio=particle)
        children.append(dict(target(name, x, ITEM_Y, [60, 60], [56, 56]),
                             controllers=[{"class": cls, "fields": fields}]))
    return rests, {"name": grid, "children": children}


def row(names, x0, pitch, cls=lambda name: name + "drag"):
    return [(name, x0 + i * pitch, cls(name)) for i, name in enumerate(names)]


def assembly():
    cheeses = ["chees3", "chees4", "chees55", "chees66"]
    vegetables = ["cucumber2", "onion2", "saled2", "tomato2"]
    # The burger's layers, stacked upwards in the order the choices put them on.
    layers = [picture(name, 0, -10 * i, [160, 40], active=False) for i, name in enumerate(cheeses + vegetables)]
    cheese_rests, cheese_grid = group("grid3", row(["chees1", "chees2", "chees5", "chees6"], 90, 100),
                                      cheeses + ["pointer2", "lock1"], "cheesesparkles", 220)
    vegetable_rests, vegetable_grid = group("grid2", row(["cucumber", "onion", "saled", "tomato"], 570, 100),
                                            vegetables + ["pointer2"], "vegsparkles", 220)
    objects = [
        target("platesh", 480, 470, [220, 120], [200, 100]),
        {"name": "burger", "position": [480, 440], "children": layers},
        picture("pointer2", 480, 330, [60, 60]),
        picture("lock1", 560, 330, [60, 60]),
        sparkles("cheesesparkles", 430, 420),
        sparkles("vegsparkles", 530, 420),
    ]
    objects += cheese_rests + vegetable_rests + [cheese_grid, vegetable_grid]
    return {"camera": {"background": "#f6e7cf"}, "objects": objects}


def sides():
    objects = [
        target("juicecollider", 600, 500, [320, 120], [300, 100]),
        target("collider", 110, 500, [140, 120], [120, 100]),
        picture("camerabutton", 880, 560, [60, 60], active=False),
    ]
    # Each group: its sparkles, what its choices show on the tray (inactive), then its items.
    # The first drink's class is the game's plain "drag".
    groups = [
        ("drinksparkles", 450, "grid2", 0, ["cane2", "juice3", "juice4", "drinkshadow"],
         row(["cane", "colddrink", "juice", "juice2"], 60, 76, lambda name: "drag" if name == "cane" else name + "drag")),
        ("friessparkles", 600, "grid3", -20, ["fried5", "fried6", "fried7", "fried2shadow"],
         row(["fried", "fried2", "fried3", "fried4"], 364, 76)),
        ("popcornsparkles", 750, "grid4", -40, ["popcorn5", "popcorn6", "popcorn7", "popcorn2shadow"],
         row(["popcorn1", "popcorn2", "popcorn3", "popcorn4"], 668, 76)),
    ]
    for particle, x, grid, placed_y, placed, items in groups:
        objects.append(sparkles(particle, x, 440))
        objects.append({"name": grid + "placed", "position": [600, 470], "children": [
            picture(name, -90 + 60 * i, placed_y, [50, 50], active=False) for i, name in enumerate(placed)]})
        rests, grid_object = group(grid, items, placed + ["camerabutton"], particle, 230)
        objects += rests + [grid_object]
    return {"camera": {"background": "#e0f0ff"}, "objects": objects}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", metavar="DIR", default=HERE, help="write DIR/*.json (this folder)")
    out_dir = parser.parse_args().out
    os.makedirs(out_dir, exist_ok=True)
    for name, scene in (("assembly", assembly()), ("sides", sides())):
        with open(os.path.join(out_dir, name + ".json"), "w") as out:
            json.dump(scene, out, indent=1)


if __name__ == "__main__":
    main()
