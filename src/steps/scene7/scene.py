"""The assembly step: the plate with the patty onto the bottom bun, a cheese and a vegetable
from the panel, and the top bun to close the burger.

Written into assets/scenes/scene7.json by tools/make_step_scenes.py."""
from scenekit import background, choice, hand, image, item, lock, picture, scene, shown_tap, step_about, step_buttons

NAME = "scene7"

BURGER_X = 420  # the burger is built on its board here
PLATE = (150, 262)  # where the plate with the patty comes in
TOP_BUN = (150, 455)  # where the top bun waits
PANEL = (775, 330)
TABS = {"cheese": (-60, -218), "vegetable": (60, -218)}  # on the panel
SLOTS = [(-70, -80), (70, -80), (-70, 80), (70, 80)]  # the panel's four slots

# The burger's layers from the bottom up: the height each sits at.
BUN_Y, PATTY_Y, CHEESE_Y, VEGETABLE_Y, TOP_Y = 470, 445, 428, 412, 370

# Each group: its panel, its items (name, class, panel sprite) and, in the same order,
# their placed layers (name, sprite).
CHEESES = ("grid3", [("chees1", "chees1drag", "cheese_cheddar"), ("chees2", "chees2drag", "cheese_swiss"),
                     ("chees5", "chees5drag", "cheese_mozzarella"), ("chees6", "chees6drag", "cheese_blue")],
           [("chees3", "cheese_cheddar_layer"), ("chees4", "cheese_swiss_layer"),
            ("chees55", "cheese_mozzarella_layer"), ("chees66", "cheese_blue_layer")])
VEGETABLES = ("grid2", [("cucumber", "cucumberdrag", "veg_cucumber"), ("onion", "oniondrag", "veg_onion"),
                        ("saled", "saleddrag", "veg_lettuce"), ("tomato", "tomatodrag", "veg_tomato")],
              [("cucumber2", "veg_cucumber_layer"), ("onion2", "veg_onion_layer"), ("saled2", "veg_lettuce_layer"),
               ("tomato2", "veg_tomato_layer")])


def overlay(name, sprite, x, y, w, h, active=True):
    """A picture that lets presses through to what it lies on."""
    o = {"name": name, "position": [x, y], "image": image(sprite, w, h, touchable=False)}
    if not active:
        o["active"] = False
    return o


def tab(name, sprite, run):
    x, y = TABS[name]
    return {"name": name + "tab", "position": [x, y], "image": image(sprite, 110, 80),
            "collider": {"box": [104, 76]}, "button": {"run": run}}


def landing(name, sprite, y, w, h):
    """A layer placed on the burger, heard as it lands."""
    return dict(picture(name, sprite, 0, y - BUN_Y, w, h, active=False), audio={"sound": "soft_land", "whenShown": True})


def panel(group, sparkles, shared, active, tab_name):
    """One item panel: the four items in their slots, each resting at a marker there, and
    the ring round its tab that shows it is the one open."""
    grid, items, placed = group
    children = [overlay(grid + "tabmark", "tab_open", *TABS[tab_name], 124, 94)]
    for (name, cls, sprite), (x, y) in zip(items, SLOTS):
        fields = {n: n for n in [p for p, _ in placed] + shared + [grid, name]}
        fields.update(juiceStartPosition=name + "rest", Particle=sparkles, particleaudio=sparkles)
        children.append({"name": name + "rest", "position": [x, y]})
        children.append(item(name, sprite, x, y, 96, 86, cls, fields))
    o = choice({"name": grid, "audio": {"sound": "click", "whenShown": True}, "children": children})
    if not active:
        o["active"] = False
    return o


def build():
    plate_fields = {n: n for n in ["meet2", "chicken2", "plate3", "pointer", "grid", "grid2", "grid3", "pointer2"]}
    bun_fields = {n: n for n in ["bun3", "bunshadow", "nextbotton", "bun2", "grid", "grid2", "grid3",
                                 "plate2shadow"]}
    bun_fields.update(nextbuttonaudio="nextaudio", backbuttonaudio="backaudio")
    # The plate fades in; its hint waits until that has played through.
    fade_in = {"clips": [{"name": "in", "length": 1.2, "smooth": True, "opacity": [[0, 0], [1.2, 1]]}]}
    twinkle = {"clips": [{"name": "twinkle", "length": 0.8, "loop": True, "smooth": True,
                          "scale": [[0, 0.5], [0.4, 1.0], [0.8, 0.5]], "opacity": [[0, 0.3], [0.4, 1], [0.8, 0.3]]}]}
    sparkles = lambda name: {"name": name, "position": [BURGER_X, CHEESE_Y - 20], "audio": {"sound": "sparkle"},
                             "particles": {"burst": 26, "duration": 0.3, "lifetime": [0.5, 0.8],
                                           "speed": [120, 240], "angle": [200, 340], "gravity": 220,
                                           "size": [24, 8], "shape": "star", "spread": 60,
                                           "colours": ["#ffd54a", "#ff8fb1", "#8fe3ff", "#b6ff8f"]}}
    to_panel = lambda x, y: [x - PANEL[0], y - PANEL[1]]

    objects = [
        background("assembly_bg"),
        picture("board", "build_board", BURGER_X, BUN_Y + 35, 300, 80),
        # The burger, its layers from the bottom up; a placed layer comes to the front of
        # its own group only, so a cheese always lies under a vegetable.
        {"name": "burger", "position": [BURGER_X, BUN_Y], "children": [
            picture("bunbottom", "bun_bottom", 0, 0, 210, 70),
            landing("meet2", "patty_meat", PATTY_Y, 200, 55),
            landing("chicken2", "patty_chicken", PATTY_Y, 205, 60),
            {"name": "cheeses", "children": [landing(n, s, CHEESE_Y, 215, 50) for n, s in CHEESES[2]]},
            {"name": "vegetables", "children": [landing(n, s, VEGETABLE_Y, 215, 45) for n, s in VEGETABLES[2]]},
            dict(picture("plate2shadow", "bun_top_outline", 0, TOP_Y - BUN_Y, 220, 115), opacity=0.7),
            landing("bun3", "bun_top", TOP_Y, 220, 115),
        ]},
        # Where the plate goes, and where the toppings and the top bun go.
        {"name": "collider", "position": [BURGER_X, BUN_Y - 5], "collider": {"box": [200, 70]}},
        {"name": "platesh", "position": [BURGER_X, CHEESE_Y], "collider": {"box": [220, 130]}},
        sparkles("cheesesparkles"),
        sparkles("vegsparkles"),
        picture("bunshadow", "shadow_small", TOP_BUN[0], TOP_BUN[1] + 52, 200, 36),
        dict(item("bun", "bun_top", *TOP_BUN, 220, 115, "bundrag", bun_fields),
             children=[{"name": "bun2", "children": [
                 dict(overlay("bun2spark" + str(i), "loading_sparkle", x, y, 34, 34), animator=twinkle)
                 for i, (x, y) in enumerate([(-120, -30), (112, -48), (118, 30), (-108, 40)])]}]),
        # The plate and, on it, the patty the frying step made; until it is placed, the top
        # bun is locked.
        {"name": "plate3", "position": list(PLATE), "animator": fade_in,
         "controllers": [{"class": "meetorchicken",
                          "fields": {"meetplate": "meetplate", "chickenplate": "chickenplate"}}],
         "children": [
             dict(item("plate", "plate", 0, 0, 230, 90, "platedrag", plate_fields, collider=[200, 80]),
                  children=[overlay("meetplate", "meat_fried", 0, -22, 150, 90, active=False),
                            overlay("chickenplate", "chicken_fried", 0, -22, 160, 100, active=False)]),
             lock("platelock", TOP_BUN[0] - PLATE[0], TOP_BUN[1] - PLATE[1], [220, 115])]},
        # The panel opens on the cheeses; the vegetables' tab and the top bun stay locked
        # until a cheese is on the burger.
        {"name": "grid", "active": False, "position": list(PANEL), "children": [
            picture("panel", "item_panel", 0, 0, 300, 420),
            tab("cheese", "tab_cheese", "platedrag.onclick2"),
            shown_tap(tab("vegetable", "tab_vegetable", "platedrag.onclick")),
            panel(VEGETABLES, "vegsparkles", ["pointer2"], active=False, tab_name="vegetable"),
            panel(CHEESES, "cheesesparkles", ["pointer2", "lock1"], active=True, tab_name="cheese"),
            hand("pointer2", *SLOTS[0], active=True),
            {"name": "lock1", "children": [lock("lock1tab", *TABS["vegetable"], [110, 80]),
                                           lock("lock1bun", *to_panel(*TOP_BUN), [220, 115])]},
        ]},
        hand("pointer", *PLATE),
        *step_buttons("bundrag.onclick1", "bundrag.onclick2"),
    ]
    return scene("#f6e7cf", objects, step_about(__file__))
