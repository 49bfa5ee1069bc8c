"""Small helpers for the scene generators: the pieces every scene shares (pictures,
buttons, hint pointers, lock marks, sounds) written one way."""

import argparse
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


BACKGROUND = [1543, 720]  # a little taller than the safe area: 4:3 tablets show no bars


def step_about(module_file):
    """The note every step scene carries: the module that writes it, where its layout is changed."""
    here = os.path.relpath(os.path.abspath(module_file), ROOT)
    return "Written by " + here + " (python3 tools/make_step_scenes.py): change the layout there."


def image(sprite, w, h=None, **more):
    return dict({"sprite": sprite, "size": [w, h if h is not None else w]}, **more)


def picture(name, sprite, x, y, w, h=None, active=True, **more):
    o = dict({"name": name, "position": [x, y], "image": image(sprite, w, h)}, **more)
    if not active:
        o["active"] = False
    return o


def background(sprite):
    return picture("background", sprite, 480, 320, *BACKGROUND)


def pulse(length=1.2, low=1.0, high=1.08):
    return {"clips": [{"name": "pulse", "length": length, "loop": True, "smooth": True,
                       "scale": [[0, low], [length / 2, high], [length, low]]}]}


def bob(dx, dy, length=0.8):
    return {"clips": [{"name": "bob", "length": length, "loop": True, "smooth": True,
                       "offset": [[0, 0, 0], [length / 2, dx, dy], [length, 0, 0]]}]}


def tilt(degrees, length):
    """A gentle rocking to one side and back: a tool at its work (a vessel pouring)."""
    return {"clips": [{"name": "tilt", "length": length, "loop": True, "smooth": True,
                       "rotation": [[0, 0], [length / 2, degrees], [length, 0]]}]}


def flow(length=0.3):
    """A stream that runs: it swells and thins a little, on and on."""
    return {"clips": [{"name": "flow", "length": length, "loop": True, "smooth": True,
                       "scale": [[0, 1, 1], [length / 2, 0.82, 1.03], [length, 1, 1]]}]}


def saw(dx, degrees, length):
    """A knife sawing through what it is in: to and fro along its blade, which rocks it a little."""
    return {"clips": [{"name": "saw", "length": length, "loop": True, "smooth": True,
                       "offset": [[0, 0, 0], [length / 2, dx, 0], [length, 0, 0]],
                       "rotation": [[0, 0], [length / 2, degrees], [length, 0]]}]}


def button(name, sprite, x, y, size, run, active=True, **more):
    o = dict({"name": name, "position": [x, y], "image": image(sprite, size),
              "collider": {"circle": size * 0.46}, "button": {"run": run}}, **more)
    if not active:
        o["active"] = False
    return o


CHEER_COLOURS = ["#ffd54a", "#ff8fb1", "#8fe3ff", "#b6ff8f", "#ffffff"]

# A step done: when its next button comes into view, stars burst up from the middle of the
# scene and fall back over all of it, with a short jingle.
STEP_CHEER = {"sound": "jingle", "at": [480, 330],
              "burst": {"burst": 90, "duration": 0.2, "lifetime": [1.3, 2.0], "speed": [300, 620],
                        "angle": [200, 340], "gravity": 560, "size": [42, 16], "shape": "star", "spread": 70,
                        "colours": CHEER_COLOURS}}


def next_button(run, active=False):
    """A step's next button, hidden until the step is done; its coming into view is cheered."""
    return shown_tap(button("nextbotton", "button_next", 890, 572, 124, run, active=active, animator=pulse(),
                            celebrate=STEP_CHEER))


def back_button(run):
    return button("backbotton", "button_back", 70, 572, 110, run)


def step_buttons(next_run, back_run):
    """A step's back button, its hidden next button, and their sounds."""
    return [back_button(back_run), next_button(next_run), sound("nextaudio", "next"), sound("backaudio", "back")]


def sound(name, sound_name):
    return {"name": name, "audio": {"sound": sound_name}}


def heard_when_shown(o, sound_name, volume=None):
    """The object with a sound of its own each time it comes into view (a placed thing)."""
    audio = {"sound": sound_name, "whenShown": True}
    if volume is not None:
        audio["volume"] = volume
    return dict(o, audio=audio)


def heard_when_tapped(o, sound_name="tap_soft"):
    """The object with a sound for every tap on it, beside whatever its button does."""
    return dict(o, tap={"sound": sound_name})


# The showing hand's marks. It finds the items to drag by itself; the taps a step needs
# are marked, and so are the panels whose items are one choice.
def shown_tap(o):
    """The object whose button the showing hand taps when it is the thing to do next."""
    return dict(o, hand="tap")


def choice(o):
    """The panel whose items are the options of one choice, done once any one is placed."""
    return dict(o, hand="choice")


HAND = 110


def hand(name, tx, ty, active=False, turn=0):
    """A hint pointer whose fingertip bobs on (tx, ty); `turn` degrees clockwise points it
    from another side (0: the hand lies below right of the point)."""
    fx, fy = (20 - 60) * HAND / 120, (12 - 60) * HAND / 120  # fingertip from the centre
    r = math.radians(turn)
    rx, ry = fx * math.cos(r) - fy * math.sin(r), fx * math.sin(r) + fy * math.cos(r)
    o = {"name": name, "position": [round(tx - rx, 1), round(ty - ry, 1)],
         "image": image("pointer_hand", HAND, touchable=False), "fingertip": [round(fx, 1), round(fy, 1)],
         "animator": bob(round(-rx * 0.25, 1), round(-ry * 0.25, 1))}
    if turn:
        o["rotation"] = turn
    if not active:
        o["active"] = False
    return o


WIGGLE = {"clips": [{"name": "still"},
                   {"name": "wiggle", "length": 0.36, "next": "still", "smooth": True,
                    "rotation": [[0, 0], [0.06, -12], [0.15, 10], [0.24, -6], [0.3, 3], [0.36, 0]]}]}


def lock(name, x, y, cover, active=True):
    """A lock mark that lies over an item and takes every press meant for it: a tap on it
    rattles and wiggles it, so the child hears and sees that it is shut."""
    o = {"name": name, "position": [x, y], "image": image("lock", 64, 71),
         "collider": {"box": cover}, "animator": WIGGLE, "tap": {"sound": "lock_rattle", "clip": "wiggle"}}
    if not active:
        o["active"] = False
    return o


def item(name, sprite, x, y, w, h, cls, fields, collider=None, **more):
    return dict({"name": name, "position": [x, y], "image": image(sprite, w, h),
                 "collider": {"box": collider or [w * 0.8, h * 0.8]},
                 "controllers": [{"class": cls, "fields": fields}]}, **more)


# The loop a step plays under its sounds (assets/music/), unless it names another.
# The burger as the child built it, shown by the `selected` controller from the order's
# selections: each choice's display object, sprite and size, and the layers' heights on the
# bottom bun.
PATTIES = [("meet", "patty_meat", 200, 55), ("chicken", "patty_chicken", 205, 60)]
CHEESES = [("chees2active", "cheese_swiss_layer"), ("chees1active", "cheese_cheddar_layer"),
           ("chees5active", "cheese_mozzarella_layer"), ("chees6active", "cheese_blue_layer")]
VEGETABLES = [("cucumberactive", "veg_cucumber_layer"), ("onionactive", "veg_onion_layer"),
              ("saledactive", "veg_lettuce_layer"), ("tomatoactive", "veg_tomato_layer")]


def chosen_burger(x, bun_y):
    """The burger's pictures, bottom bun at (x, bun_y), every choice hidden until shown, and
    the `selected` fields that name them."""
    layer = lambda name, sprite, y, w, h: picture(name, sprite, x, y, w, h, active=False)
    objects = [
        picture("bunbottom", "bun_bottom", x, bun_y, 210, 70),
        *[layer(n, s, bun_y - 25, w, h) for n, s, w, h in PATTIES],
        *[layer(n, s, bun_y - 42, 215, 50) for n, s in CHEESES],
        *[layer(n, s, bun_y - 58, 215, 45) for n, s in VEGETABLES],
        picture("buntop", "bun_top", x, bun_y - 100, 220, 115),
    ]
    return objects, {n: n for n, *_ in PATTIES + CHEESES + VEGETABLES}


STEP_MUSIC = "kitchen_tune"


# Every step's pause button, for a grown-up: small, in the top right corner, where no
# step keeps an item or a hint.
PAUSE = (910, 50, 70)


def pause_button():
    x, y, size = PAUSE
    return button("pausebutton", "button_pause", x, y, size, "pausebutton.onclick",
                  controllers=[{"class": "pausebutton"}], tap={"sound": "click"})


def scene(background_colour, objects, about, music=STEP_MUSIC):
    """A cooking step's scene: its objects, and the pause button last, drawn above them."""
    return {"about": about, "camera": {"background": background_colour}, "music": music,
            "objects": [*objects, pause_button()]}


def scenes_folder(description):
    """The folder a scene generator writes into: DIR/scenes with --out DIR, else assets/scenes."""
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", metavar="DIR", default=os.path.join(ROOT, "assets"),
                        help="write DIR/scenes/*.json (assets/)")
    folder = os.path.join(parser.parse_args().out, "scenes")
    os.makedirs(folder, exist_ok=True)
    return folder


def write_scene(folder, name, scene):
    with open(os.path.join(folder, name + ".json"), "w") as out:
        out.write(scene_text(scene))


def scene_text(scene):
    """A scene's JSON written small but still for reading: one object a line, each child on
    a line of its own below its parent, one more space in."""
    fields = [f" {json.dumps(key)}: " + (objects_text(value, "  ") if key == "objects" else compact(value))
              for key, value in scene.items()]
    return "{\n" + ",\n".join(fields) + "\n}\n"


def objects_text(objects, indent):
    lines = []
    for o in objects:
        rest = {key: value for key, value in o.items() if key != "children"}
        text = compact(rest)
        if "children" in o:
            text = text[:-1] + ("," if rest else "") + '"children":' + objects_text(o["children"], indent + " ") + "}"
        lines.append(indent + text)
    return "[\n" + ",\n".join(lines) + "]"


def compact(value):
    return json.dumps(value, separators=(",", ":"))
