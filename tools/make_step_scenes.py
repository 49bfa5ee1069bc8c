#!/usr/bin/env python3
"""Writes the scenes of the first four cooking steps:

    python3 tools/make_step_scenes.py

writes assets/scenes/scene 2.json (the fridge), scene 3.json (mixing), scene 4.json
(baking) and scene5.json (slicing). Each step's objects carry the names its controllers'
fields use; hint pointers and lock marks are one object each, bound under two field names
by the two controllers that meet through them. Change a layout here, not in the files.
"""
import json
import os

from scenekit import (background, button, hand, image, item, lock, next_button, picture, pulse, step_buttons,
                      scene, sound)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ABOUT = "Written by tools/make_step_scenes.py: change the layout there."


def fridge_step():
    # The fridge on the left holds four of the ingredients on its shelves; the jug stands
    # in front of the counter. Positions follow the art: the fridge's body, its shelf lines
    # and the five marked places on the counter.
    fx, fy = 210, 390
    inside = [  # name, sprite, local x, y, w, h, controller
        ("egg", "egg", -83, -113, 70, 90, "eggpointer"),
        ("yeastbottle", "yeast", -75, -11, 90, 120, "yeastbottlepointer"),
        ("cheese", "cheese", 35, 10, 110, 80, "cheespointer"),
        ("flour", "flour", 57, 118, 110, 140, "flourpointer"),
    ]
    spots = [("jugcollider", 442), ("yeastbottlecollider", 552), ("cheescollider", 662), ("eggcollider", 772),
             ("flourcollider", 882)]
    counter_y = 414  # the spots; the placed things stand on y 422
    placed = [("jug2", "jug_placed", 442, 120, 150), ("yeastpaper2", "yeast_placed", 552, 100, 130),
              ("chees2", "cheese_placed", 662, 120, 90), ("egg2", "egg_placed", 772, 80, 100),
              ("flour2", "flour_placed", 882, 120, 150)]

    fields = {
        "yeastbottlepointer": {"yeastbottlepointer1": "yeastbottlepointer1", "cheespointer": "cheespointer1",
                               "yeastbottleShadow": "yeastbottleShadow", "cheeslock": "cheeslock",
                               "frigdhobject": "frigdhobject", "pointers": "pointers", "locks": "locks",
                               "yeastpaper2": "yeastpaper2"},
        "cheespointer": {"frigdhobject": "frigdhobject", "cheespointer1": "cheespointer1", "eggpointer": "eggpointer1",
                         "cheesShadow": "cheesShadow", "egglock": "egglock", "fridghgetopen": "fridghgetopen",
                         "fridghclose": "fridghclose", "jugpointer1": "jugpointer1", "fridghpointer": "fridghpointer",
                         "frighobjectitems": "frighobjectitems", "chees2": "chees2", "pointers": "pointers",
                         "locks": "locks", "buttonaudio": "fridgeaudio"},
        "eggpointer": {"frigdhobject": "frigdhobject", "eggpointer1": "eggpointer1", "flourpointer": "flourpointer1",
                       "eggShadow": "eggShadow", "flourlock": "flourlock", "pointers": "pointers", "locks": "locks",
                       "egg2": "egg2"},
        "flourpointer": {"flourpointer1": "flourpointer1", "frigdhobject": "frigdhobject", "flourShadow": "flourShadow",
                         "nextbotton": "nextbotton", "pointers": "pointers", "flour2": "flour2",
                         "nextbuttonaudio": "nextaudio"},
    }
    shadows = {"yeastbottle": "yeastbottleShadow", "cheese": "cheesShadow", "egg": "eggShadow", "flour": "flourShadow"}
    contents = [picture("fridgeshelves", "fridge_items", 0, 14, 260, 340)]
    for name, sprite, x, y, w, h, cls in inside:
        contents.append(picture(shadows[name], "shadow_small", x, y + h / 2 - 4, w * 0.9, 20))
    for name, sprite, x, y, w, h, cls in inside:
        contents.append(item(name, sprite, x, y, w, h, cls, fields[cls]))
    fridge = {"name": "frigdhobject", "position": [fx, fy], "children": [
        dict(picture("fridghclose", "fridge_closed", 0, 0, 300, 460), button={"run": "cheespointer.fridghopen"}),
        picture("fridghgetopen", "fridge_open", -60, 0, 420, 460, active=False),
        {"name": "frighobjectitems", "active": False, "children": contents},
    ]}
    world = lambda n: next((fx + x, fy + y) for name, _, x, y, *_ in inside if name == n)

    pointers = {"name": "pointers", "children": [
        hand("fridghpointer", fx + 106, fy - 30, active=True),
        hand("jugpointer1", 420, 540),
        hand("yeastbottlepointer1", *world("yeastbottle")),
        hand("cheespointer1", *world("cheese")),
        hand("eggpointer1", *world("egg")),
        hand("flourpointer1", *world("flour")),
    ]}
    # The lock marks lie over the items inside the fridge, so they are seen, and take the
    # presses, only once it is open; while closed the whole door opens it.
    local = lambda n: next((x, y) for name, _, x, y, *_ in inside if name == n)
    contents.append({"name": "locks", "children": [
        lock("blackpaperlock", *local("yeastbottle"), [96, 124]),
        lock("cheeslock", *local("cheese"), [116, 86]),
        lock("egglock", *local("egg"), [76, 96]),
        lock("flourlock", *local("flour"), [116, 146]),
    ]})
    objects = [background("kitchen2_bg")]
    objects += [dict(picture(n, "spot", x, counter_y, 104, 52), collider={"box": [84, 70]}) for n, x in spots]
    objects += [picture(n, s, x, 429 - h / 2, w, h, active=False) for n, s, x, w, h in placed]
    objects += [
        picture("JugShadow", "shadow_small", 420, 608, 100, 26),
        item("jug", "jug", 420, 542, 110, 140, "jugpointer",
             {"jugpointer1": "jugpointer1", "blackpaperpointer": "yeastbottlepointer1",
              "blackpaperlock": "blackpaperlock", "JugShadow": "JugShadow", "jug2": "jug2"}),
        fridge, pointers,
        next_button("flourpointer.onclick"),
        sound("fridgeaudio", "click"), sound("nextaudio", "next"),
    ]
    return scene("#f6e7cf", objects, ABOUT)


def slicing_step():
    objects = [
        background("board_bg"),
        dict(picture("bun1", "bun_whole", 450, 412, 300, 200), collider={"box": [250, 150]}),
        picture("halfknife", "bun_knife_in", 480, 412, 360, 200, active=False),
        picture("bun2", "bun_cut", 450, 404, 340, 240, active=False),
        picture("knife2", "knife_lying", 630, 535, 260, 90, active=False),
        dict(item("knife", "knife", 680, 253, 260, 90, "knifedrag",
                  {"knife": "knife", "knife2": "knife2", "halfknife": "halfknife", "bun2": "bun2",
                   "nextbotton": "nextbotton", "nextbuttonaudio": "nextaudio", "backbuttonaudio": "backaudio"},
                  collider=[150, 56]),
             animator={"clips": [{"name": "beckon", "length": 1.0, "loop": True, "smooth": True,
                                  "offset": [[0, 0, 0], [0.5, -18, 10], [1.0, 0, 0]],
                                  "rotation": [[0, 0], [0.5, -8], [1.0, 0]]}]}),
        *step_buttons("knifedrag.onclick", "knifedrag.onclick2"),
    ]
    return scene("#f0dcc0", objects, ABOUT)


def mixing_step():
    bowl_x, bowl_y = 480, 420
    inside_y = bowl_y - 57  # where the layers of what is in the bowl sit
    layer = lambda name, sprite: picture(name, sprite, bowl_x, inside_y, 320, 110, active=False)
    items = {  # name: sprite, x, y, w, h
        "flour": ("flour_bag", 130, 330, 110, 138), "egg": ("egg_whole", 190, 485, 74, 92),
        "yeast": ("yeast_jar_open", 830, 330, 84, 112), "cheese": ("cheese_block", 790, 490, 120, 84),
        "jug": ("water_jug", 330, 555, 110, 136),
    }
    at = lambda n: items[n][1:3]

    def placed(name, sprite, x, y, w, h, run, **more):
        return dict(picture(name, sprite, x, y, w, h, active=False), button={"run": run}, **more)

    flour = {"flourpointer": "flourpointer", "flour2": "flour2", "eggpointer": "eggpointer", "emptyspoon": "emptyspoon",
             "spreadflour": "spreadflour", "emptyspoon2": "emptyspoon2", "egglock": "egglock",
             "flourshadow": "flourshadow", "pointer": "pointer", "locks": "locks"}
    egg = {"eggpointer": "eggpointer", "egg2": "egg2", "yeastpointer": "yeastpointer", "eggbroke": "eggbroke",
           "egg1": "egg1", "egg3": "egg3", "yeastlock": "yeastlock", "eggshadow": "eggshadow", "locks": "locks"}
    yeast = {"yeastpointer": "yeastpointer", "yeast2": "yeast2", "bottlelid2": "bottlelid2",
             "cheespointer": "cheespointer", "bottlelid": "bottlelid", "yeastbottlegrid": "yeastbottlegrid",
             "yeast3": "yeast3", "yeastspread": "yeastspread", "locks": "locks", "cheeslock": "cheeslock",
             "yeastshadow": "yeastshadow"}
    cheese = {"cheespointer": "cheespointer", "chees2": "chees2", "jugpointer": "jugpointer", "chees3": "chees3",
              "chees": "cheese", "juglock": "juglock", "cheesshadow": "cheesshadow", "locks": "locks"}
    jug = {"jugpointer": "jugpointer", "particles": "sparkles", "jug3": "jug3", "jug": "jug", "jugshadow": "jugshadow",
           "jug2": "jug2", "water": "water", "waterspread": "waterspread", "nextbotton": "nextbotton",
           "nextbuttonaudio": "nextaudio", "backbuttonaudio": "backaudio"}

    def shadow(name, n):
        sprite, x, y, w, h = items[n]
        return picture(name, "shadow_small", x, y + h / 2 - 4, w * 0.9, 22)

    def ingredient(n, cls, fields, children=()):
        sprite, x, y, w, h = items[n]
        o = item(n, sprite, x, y, w, h, cls, fields)
        if children:
            o["children"] = list(children)
        return o

    stir = {"clips": [{"name": "stir", "length": 0.8, "loop": True, "smooth": True,
                       "rotation": [[0, -18], [0.4, 18], [0.8, -18]], "offset": [[0, -20, 0], [0.4, 20, 0], [0.8, -20, 0]]}]}
    wobble = {"clips": [{"name": "wobble", "length": 0.6, "loop": True, "smooth": True,
                         "rotation": [[0, -6], [0.3, 6], [0.6, -6]]}]}
    shake = {"clips": [{"name": "shake", "length": 0.3, "loop": True, "smooth": True,
                        "offset": [[0, 0, 0], [0.15, 0, 10], [0.3, 0, 0]]}]}
    objects = [
        background("mixing_bg"),
        dict(picture("collider", "bowl", bowl_x, bowl_y, 420, 260), collider={"box": [300, 150]}),
        layer("spreadflour", "bowl_flour"), layer("egg3", "bowl_egg"), layer("yeastspread", "bowl_yeast"),
        layer("chees3", "bowl_cheese"), layer("waterspread", "bowl_dough"),
        picture("bowlfront", "bowl_front", bowl_x, bowl_y + 50, 420, 160),
        {"name": "sparkles", "position": [bowl_x, inside_y],
         "particles": {"burst": 36, "duration": 0.4, "lifetime": [0.6, 1.1], "speed": [120, 300], "angle": [200, 340],
                       "gravity": 260, "size": [26, 8], "shape": "star", "spread": 40,
                       "colours": ["#ffd54a", "#ff8fb1", "#8fe3ff", "#b6ff8f"]}},
        shadow("flourshadow", "flour"), shadow("eggshadow", "egg"), shadow("yeastshadow", "yeast"),
        shadow("cheesshadow", "cheese"), shadow("jugshadow", "jug"),
        picture("yeastbottlegrid", "spot", *at("yeast"), 100, 50),
        ingredient("flour", "flourdrag", flour),
        ingredient("egg", "eggdrag", egg),
        ingredient("yeast", "yeastdrag", yeast, [picture("bottlelid", "yeast_lid", 0, -37, 84, 37)]),
        ingredient("cheese", "cheesdrag", cheese),
        ingredient("jug", "jugdrag", jug),
        # What the ingredients become at the bowl; the taps go to them.
        dict(picture("flour2", "flour_bag", bowl_x - 110, bowl_y - 120, 110, 138, active=False), rotation=35),
        placed("emptyspoon2", "spoon_flour", bowl_x + 150, bowl_y - 110, 200, 80, "flourdrag.onclick", animator=pulse()),
        dict(picture("emptyspoon", "spoon_empty", bowl_x, inside_y - 10, 200, 80, active=False), animator=stir),
        placed("egg2", "egg_whole", bowl_x - 60, bowl_y - 130, 74, 92, "eggdrag.onclick", animator=wobble),
        picture("eggbroke", "egg_cracking", bowl_x - 40, bowl_y - 120, 110, 110, active=False),
        picture("egg1", "eggshell", bowl_x + 170, bowl_y + 110, 110, 80, active=False),
        dict(placed("yeast2", "yeast_jar", bowl_x + 110, bowl_y - 120, 84, 112, "yeastdrag.onclick"),
             children=[picture("bottlelid2", "yeast_lid", 0, -37, 84, 37)]),
        dict(picture("yeast3", "yeast_jar_open", bowl_x + 60, bowl_y - 130, 84, 112, active=False), rotation=-120,
             animator=shake),
        placed("chees2", "cheese_block", bowl_x - 120, bowl_y - 110, 120, 84, "cheesdrag.onclick"),
        placed("jug2", "water_jug", bowl_x + 130, bowl_y - 120, 110, 136, "jugdrag.onclick"),
        # The water leaves the pouring jug at its lip and splashes on what is in the bowl.
        picture("jug3", "water_jug_pouring", bowl_x + 93, bowl_y - 280, 170, 150, active=False),
        picture("water", "water_stream", bowl_x + 20, bowl_y - 125, 40, 160, active=False),
        {"name": "pointers", "children": [
            hand("flourpointer", *at("flour"), active=True), hand("eggpointer", *at("egg")),
            hand("yeastpointer", *at("yeast")), hand("cheespointer", *at("cheese")), hand("jugpointer", *at("jug")),
            hand("pointer", bowl_x + 150, bowl_y - 110),
        ]},
        {"name": "locks", "children": [
            lock("egglock", *at("egg"), [80, 100]), lock("yeastlock", *at("yeast"), [90, 120]),
            lock("cheeslock", *at("cheese"), [126, 90]), lock("juglock", *at("jug"), [116, 142]),
        ]},
        *step_buttons("jugdrag.onclick2", "jugdrag.onclick3"),
    ]
    return scene("#f6e7cf", objects, ABOUT)


def baking_step():
    pot_x, pot_y = 480, 357  # on the burner
    power = (800, 440)  # where each power button in turn appears, beside the cooker
    plate = (820, 290)  # where the dough bun waits
    lid_at = (190, 450)  # the lid lying beside the open pot

    def power_button(name, sprite, run):
        return button(name, sprite, *power, 120, run, active=False)

    def bar(name, fill):
        return [picture(name + "frame", "progress_frame", 0, 0, 324, 42), fill]

    puff = {"clips": [{"name": "puff", "length": 2.0, "smooth": True, "scale": [[0, 1.0], [2.0, 1.25]]}]}
    hop = {"clips": [{"name": "hop", "length": 0.7, "loop": True, "smooth": True,
                      "scale": [[0, 0.4], [0.35, 1.0], [0.7, 0.4]], "opacity": [[0, 0.2], [0.35, 1], [0.7, 0.2]]}]}
    grow = {"clips": [{"name": "grow", "length": 2.0, "scale": [[0, 0.05, 1], [2.0, 1, 1]]}]}
    def lid(name, run):
        return {"name": name, "position": [lid_at[0] - pot_x, lid_at[1] - pot_y], "image": image("pot_lid", 192, 66),
                "collider": {"box": [192, 80]}, "button": {"run": run}}
    fields = {"Bar": "Bar", "potclose": "potclose", "powerbotton": "powerbotton", "potbottom": "potbottom",
              "pointer": "pointer", "progressbar1": "progressbar1", "progressbar2": "progressbar2",
              "powerbotton2": "powerbotton2", "powerbotton3": "powerbotton3", "powerbotton1": "powerbotton1",
              "powerbottonpointer": "powerbottonpointer", "potwithbun": "potwithbun", "burger1": "burger1",
              "burger2": "burger2", "burger3": "burger3", "burger4": "burger4", "potbunpointer": "potbunpointer",
              "loading2": "loading2", "potwithbun2": "potwithbun2", "nextbotton": "nextbotton",
              "powerbotton4": "powerbotton4", "potlidlock": "potlidlock", "beeg": "beeg",
              "nextbuttonaudio": "nextaudio", "backbuttonaudio": "backaudio"}
    objects = [
        background("stove_bg"),
        {"name": "potbottom", "position": [pot_x, pot_y], "children": [
            picture("emptypot", "pot_open", 0, 0, 380, 260), lid("lid", "potlidclose.onclick")]},
        picture("potclose", "pot_closed", pot_x, pot_y - 20, 380, 300, active=False),
        {"name": "potwithbun", "active": False, "position": [pot_x, pot_y],
         "image": image("pot_open", 380, 260), "collider": {"box": [260, 120]},
         "children": [lid("lid2", "potlidclose.onclick4")]},
        dict(picture("burger2", "bun_raw", pot_x, pot_y - 110, 200, 127, active=False),
             button={"run": "potlidclose.onclick3"}),
        dict(picture("burger3", "bun_raw", pot_x, pot_y - 110, 200, 127, active=False), animator=puff),
        dict(picture("beeg", "pot_steam", pot_x, pot_y - 160, 300, 200, active=False), animator=pulse(0.8, 0.9, 1.1)),
        picture("burger4", "bun_raw", pot_x, pot_y - 118, 250, 159, active=False),
        picture("potwithbun2", "pot_open", pot_x, pot_y, 380, 260, active=False,
                children=[picture("bakedbun", "bun_baked", 0, -106, 240, 150)]),
        # The burner's flame licks the pot's base, drawn over it.
        dict(picture("progressbar2", "flame", pot_x, pot_y + 104, 300, 120, active=False),
             animator=pulse(0.5, 0.95, 1.05)),
        picture("plate", "shadow_small", plate[0], plate[1] + 60, 200, 44),
        {"name": "burger1", "active": False, "position": [plate[0], plate[1] - 20], "animator": hop, "children": [
            picture("burger1spark" + str(i), "loading_sparkle", x, y, 40) for i, (x, y) in
            enumerate([(-110, -40), (100, -60), (120, 40), (-100, 50)])]},
        item("bun", "bun_raw", *plate, 200, 127, "potlidclose", fields),
        {"name": "progressbar1", "active": False, "position": [pot_x, 80], "children": bar("bar1", {
            "name": "Bar", "image": image("progress_fill", 300, 26, fill=0)})},
        {"name": "loading2", "active": False, "position": [pot_x, 80], "children": bar("bar2", dict(
            picture("bar2fill", "progress_fill", 0, 0, 300, 26), animator=grow))},
        power_button("powerbotton1", "power_off", "potlidclose.onclick1"),
        dict(picture("powerbotton2", "power_on", *power, 120, active=False), animator=pulse(0.6, 1.0, 1.06)),
        power_button("powerbotton", "power_off", "potlidclose.onclick2"),
        power_button("powerbotton4", "power_off", "potlidclose.onclick6"),
        power_button("powerbotton3", "power_off", "potlidclose.onclick5"),
        lock("potlidlock", lid_at[0], lid_at[1], [160, 70], active=False),
        hand("pointer", *lid_at, active=True),
        hand("potbunpointer", *lid_at),
        hand("powerbottonpointer", *power),
        *step_buttons("potlidclose.onclick7", "potlidclose.onclick8"),
    ]
    return scene("#f2e2c8", objects, ABOUT)


SCENES = {"scene 2": fridge_step, "scene 3": mixing_step, "scene 4": baking_step, "scene5": slicing_step}

if __name__ == "__main__":
    for name, build in SCENES.items():
        with open(os.path.join(ROOT, "assets", "scenes", name + ".json"), "w") as out:
            json.dump(build(), out, indent=1)
            out.write("\n")
