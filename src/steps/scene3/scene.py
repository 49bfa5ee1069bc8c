"""The mixing step: the ingredients go into the bowl one after the other and are stirred.

Written into assets/scenes/scene 3.json by tools/make_step_scenes.py."""
from scenekit import (background, flow, hand, heard_when_shown, heard_when_tapped, item, lock, picture, pulse,
                      scene, shown_tap, step_about, step_buttons, tilt)

NAME = "scene 3"


def build():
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
        return shown_tap(dict(picture(name, sprite, x, y, w, h, active=False), button={"run": run}, **more))

    # What lands at the bowl is heard landing; the taps that only set things going click softly,
    # the egg's and the jug's are heard in the crack and the pour they show.
    dropped = lambda o: heard_when_shown(o, "drop_soft")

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
        dropped(dict(picture("flour2", "flour_bag", bowl_x - 110, bowl_y - 120, 110, 138, active=False), rotation=35)),
        # The spoon's hint is the spoon's own: it is seen only while there is a spoon to tap.
        heard_when_tapped(placed("emptyspoon2", "spoon_flour", bowl_x + 150, bowl_y - 110, 200, 80, "flourdrag.onclick",
                                 animator=pulse(), children=[hand("pointer", 0, 0)])),
        dict(picture("emptyspoon", "spoon_empty", bowl_x, inside_y - 10, 200, 80, active=False), animator=stir),
        dropped(placed("egg2", "egg_whole", bowl_x - 60, bowl_y - 130, 74, 92, "eggdrag.onclick", animator=wobble)),
        heard_when_shown(picture("eggbroke", "egg_cracking", bowl_x - 40, bowl_y - 120, 110, 110, active=False),
                         "egg_crack"),
        picture("egg1", "eggshell", bowl_x + 170, bowl_y + 110, 110, 80, active=False),
        dropped(heard_when_tapped(dict(placed("yeast2", "yeast_jar", bowl_x + 110, bowl_y - 120, 84, 112,
                                              "yeastdrag.onclick"),
                                       children=[picture("bottlelid2", "yeast_lid", 0, -37, 84, 37)]))),
        dict(picture("yeast3", "yeast_jar_open", bowl_x + 60, bowl_y - 130, 84, 112, active=False), rotation=-120,
             animator=shake),
        dropped(heard_when_tapped(placed("chees2", "cheese_block", bowl_x - 120, bowl_y - 110, 120, 84,
                                         "cheesdrag.onclick"))),
        dropped(placed("jug2", "water_jug", bowl_x + 130, bowl_y - 120, 110, 136, "jugdrag.onclick")),
        # The water leaves the pouring jug at its lip and splashes on what is in the bowl.
        dict(picture("jug3", "water_jug_pouring", bowl_x + 93, bowl_y - 280, 170, 150, active=False),
             animator=tilt(-5, 0.5)),
        heard_when_shown(dict(picture("water", "water_stream", bowl_x + 20, bowl_y - 125, 40, 160, active=False),
                              animator=flow()), "pour"),
        {"name": "pointers", "children": [
            hand("flourpointer", *at("flour"), active=True), hand("eggpointer", *at("egg")),
            hand("yeastpointer", *at("yeast")), hand("cheespointer", *at("cheese")), hand("jugpointer", *at("jug")),
        ]},
        {"name": "locks", "children": [
            lock("egglock", *at("egg"), [80, 100]), lock("yeastlock", *at("yeast"), [90, 120]),
            lock("cheeslock", *at("cheese"), [126, 90]), lock("juglock", *at("jug"), [116, 142]),
        ]},
        *step_buttons("jugdrag.onclick2", "jugdrag.onclick3"),
    ]
    return scene("#f6e7cf", objects, step_about(__file__))
