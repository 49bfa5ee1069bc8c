"""The sides step and the photo: the burger in its box on the tray, a drink, fries and
popcorn beside it from the panel, and a photo of the whole order.

Written into assets/scenes/scene9.json by tools/make_step_scenes.py."""
from scenekit import (CHEER_COLOURS, back_button, background, button, choice, chosen_burger, image, item, picture,
                      pulse, scene, shown_tap, sound, step_about)

NAME = "scene9"

BOX = (288, 455)  # the chosen box on the tray, the burger standing on it
BURGER_X, BUN_Y = 288, 362  # the burger's bottom bun; its layers stack upwards from there
SIDES_Y = 470
PANEL = (775, 330)
TABS = {"drinks": (-98, -214), "fries": (0, -214), "popcorn": (98, -214)}  # on the panel, three abreast
SLOTS = [(-70, -80), (70, -80), (-70, 80), (70, 80)]  # the panel's four slots
# The photo's frame fits round the order and stays clear of the back button in the corner.
FRAME = (378, 380, 500, 480)
ORDER = (378, 400)  # the middle of the box, the burger and the sides beside it

# The photo is the game's biggest cheer: a fanfare, and sparkles twinkling all around the
# order for two seconds.
PHOTO_CHEER = {"sound": "fanfare", "at": list(ORDER),
               "burst": {"burst": 50, "rate": 60, "duration": 2.0, "lifetime": [0.7, 1.3], "speed": [10, 50],
                         "gravity": -20, "size": [50, 22], "shape": "star", "spread": 260, "colours": CHEER_COLOURS}}

# Each side group: its panel, the tab that opens it, its sparkles, where its placed things
# stand, and its items: name, class, sprite, and the placed object that shows it on the tray.
SIDES = [
    ("grid2", "drinks", "drinksparkles", 410, [
        ("cane", "drag", "drink_can", "cane2"), ("colddrink", "colddrinkdrag", "drink_cola", "drinkshadow"),
        ("juice", "juicedrag", "juice_orange", "juice3"), ("juice2", "juice2drag", "juice_apple", "juice4")]),
    ("grid3", "fries", "friessparkles", 470, [
        ("fried", "frieddrag", "fries_small", "fried2shadow"), ("fried2", "fried2drag", "fries_big", "fried7"),
        ("fried3", "fried3drag", "fries_curly", "fried5"), ("fried4", "fried4drag", "fries_wedges", "fried6")]),
    ("grid4", "popcorn", "popcornsparkles", 530, [
        ("popcorn1", "popcorn1drag", "popcorn_red", "popcorn5"), ("popcorn2", "popcorn2drag", "popcorn_blue", "popcorn6"),
        ("popcorn3", "popcorn3drag", "popcorn_caramel", "popcorn7"),
        ("popcorn4", "popcorn4drag", "popcorn_pink", "popcorn2shadow")]),
]

BOXES = [("box1", "shadow5", "box_red"), ("box2", "shadow4", "box_blue"), ("box3", "shadow3", "box_green"),
         ("box4", "shadow2", "box_pink")]


def hidden(o):
    o["active"] = False
    return o


def overlay(name, sprite, x, y, w, h):
    """A picture that lets presses through to what lies under it."""
    return {"name": name, "position": [x, y], "image": image(sprite, w, h, touchable=False)}


def side_panel(grid, tab, sparkles, items, active):
    """One panel of sides, and the ring round its tab that shows it is the one open."""
    children = [overlay(grid + "tabmark", "tab_open", *TABS[tab], 102, 76)]
    placed = [p for *_, p in items]
    for (name, cls, sprite, _), (x, y) in zip(items, SLOTS):
        fields = {n: n for n in placed + ["camerabutton", grid, name]}
        fields.update(juiceStartPosition=name + "rest", Particle=sparkles, particleaudio=sparkles)
        children.append({"name": name + "rest", "position": [x, y]})
        children.append(item(name, sprite, x, y, 84, 112, cls, fields))
    o = choice({"name": grid, "audio": {"sound": "click", "whenShown": True}, "children": children})
    return o if active else hidden(o)


def build():
    burger, shown = chosen_burger(BURGER_X, BUN_Y)
    for box, shadow, _ in BOXES:
        shown.update({box: box, shadow: shadow})
    photo = {n: n for n in ["frame", "cucumberactive", "onionactive", "saledactive", "tomatoactive", "chees2active",
                            "chees1active", "meet", "chicken", "box1", "box2", "box3", "box4", "blacklayer",
                            "grid", "grid2", "grid3", "grid4", "flash", "camera"]}
    photo.update(drink="drink", fries="fries", popcorn="popcorn", botton="camerabutton",
                 camerabuttonaudio="cameraaudio")
    tabs = {"drinks": "drinkactive.onclick", "fries": "drinkactive.onclick3", "popcorn": "drinkactive.onclick2"}
    sparkles = lambda name, x: {"name": name, "position": [x, SIDES_Y - 40], "audio": {"sound": "side_land"},
                                "particles": {"burst": 24, "duration": 0.3, "lifetime": [0.5, 0.8],
                                              "speed": [110, 220], "angle": [200, 340], "gravity": 220,
                                              "size": [22, 8], "shape": "star", "spread": 40,
                                              "colours": ["#ffd54a", "#ff8fb1", "#8fe3ff", "#b6ff8f"]}}
    twinkle = {"clips": [{"name": "twinkle", "length": 0.8, "loop": True, "smooth": True,
                          "scale": [[0, 0.5], [0.4, 1.0], [0.8, 0.5]]}]}
    stars = lambda name, x: {"name": name, "position": [x, SIDES_Y], "children": [
        dict(overlay(name + "star" + str(i), "loading_sparkle", dx, dy, 34, 34), animator=twinkle)
        for i, (dx, dy) in enumerate([(-44, -70), (46, -40), (-40, 58)])]}
    fade = {"clips": [{"name": "flash", "length": 0.9, "smooth": True, "opacity": [[0, 1], [0.15, 1], [0.9, 0]]}]}

    objects = [
        background("sides_bg"),
        # Behind the order, so the photo keeps it bright.
        hidden({"name": "blacklayer", "position": [480, 320], "image": image("dim", 1600, 900), "opacity": 0.75}),
        # The order: the chosen box with its mark, the burger on it, the sides beside it.
        {"name": "order", "controllers": [{"class": "selected", "fields": shown}], "children": [
            *[hidden(overlay(shadow, "box_mark", BOX[0], BOX[1] + 70, 210, 70)) for _, shadow, _ in BOXES],
            *[hidden(overlay(box, sprite, *BOX, 170, 160)) for box, _, sprite in BOXES],
            *burger,
            *[hidden(picture(placed, sprite, x, SIDES_Y, 100, 134)) for _, _, _, x, items in SIDES
              for _, _, sprite, placed in items],
            # In the photo, stars around the kind of side chosen last.
            *[hidden(stars(kind, x)) for (_, _, _, x, _), kind in zip(SIDES, ["drink", "fries", "popcorn"])],
        ]},
        # Where the sides go: the tray beside the burger.
        {"name": "juicecollider", "position": [470, SIDES_Y], "collider": {"box": [240, 170]}},
        {"name": "collider", "position": [470, SIDES_Y], "collider": {"box": [220, 150]}},
        *[sparkles(name, x) for _, _, name, x, _ in SIDES],
        # The panel of sides, on the drinks first.
        {"name": "grid", "position": list(PANEL), "children": [
            picture("panel", "item_panel", 0, 0, 300, 420),
            # The drinks show first; the hand shows the way to the other two sides.
            *[dict({"name": tab + "tab", "position": list(TABS[tab]), "image": image("tab_" + sprite, 95, 70),
                    "collider": {"box": [92, 68]}, "button": {"run": tabs[tab]}}, **shown)
              for tab, sprite, shown in [("drinks", "drink", {}), ("fries", "fries", {"hand": "tap"}),
                                         ("popcorn", "popcorn", {"hand": "tap"})]],
            *[side_panel(grid, tab, name, items, grid == "grid2") for grid, tab, name, _, items in SIDES],
        ]},
        # The photo: the frame around the order, the camera that takes it, its flash.
        hidden(dict(overlay("frame", "photo_frame", *FRAME), celebrate=PHOTO_CHEER)),
        # Clear of the menu board on the wall, above the tray.
        dict(overlay("camera", "camera_big", 540, 282, 150, 116), animator=pulse(1.4, 1.0, 1.04)),
        hidden(dict(overlay("flash", "flash_burst", 480, 320, 1600, 900), animator=fade)),
        hidden(shown_tap(button("camerabutton", "button_camera", 890, 572, 120, "picture.onclick2", animator=pulse()))),
        {"name": "photo", "controllers": [{"class": "picture", "fields": photo}]},
        button("homebotton", "button_home", 70, 70, 100, "drinkactive.onclick5"),
        back_button("drinkactive.onclick6"),
        {"name": "sides", "controllers": [{"class": "drinkactive", "fields": {
            "grid2": "grid2", "grid3": "grid3", "grid4": "grid4", "backbuttonaudio": "backaudio"}}]},
        sound("backaudio", "back"),
        sound("cameraaudio", "camera_shutter"),
    ]
    return scene("#fbe9d0", objects, step_about(__file__))
