"""The box step: four boxes for the finished burger, one tapped to choose it.

Written into assets/scenes/scene8.json by tools/make_step_scenes.py."""
from scenekit import background, choice, chosen_burger, image, pulse, scene, shown_tap, step_about, step_buttons

NAME = "scene8"

BOX_Y = 420
# Box 1 to 4: its object, the operation its tap runs, its art, where it stands.
BOXES = [("box5", "boxselect.onclick", "box_red", 165), ("box6", "boxselect.onclick2", "box_blue", 375),
         ("box7", "boxselect.onclick3", "box_green", 585), ("box8", "boxselect.onclick4", "box_pink", 795)]


def burger():
    """The burger the child built, as the photo shows it: the order's selections shown by the
    `selected` controller, whose boxes (chosen in this step, after it starts) are the boxes
    standing here already."""
    layers, fields = chosen_burger(0, 55)
    for n, (box, *_) in enumerate(BOXES, start=1):
        fields["box" + str(n)] = box
        fields["shadow" + str(6 - n)] = box
    return {"name": "burger", "position": [480, 200], "animator": pulse(1.6, 1.0, 1.04),
            "controllers": [{"class": "selected", "fields": fields}], "children": layers}


def build():
    fields = {name + "shadow": name + "shadow" for name, *_ in BOXES}
    fields.update(nextbotton="nextbotton", nextbuttonaudio="nextaudio", backbuttonaudio="backaudio")
    # The mark under a chosen box lets the tap through to the box, which can be tapped again.
    marks = [dict({"name": name + "shadow", "active": False, "position": [x, BOX_Y + 65],
                   "image": image("box_mark", 210, 70, touchable=False)},
                  audio={"sound": "box_pick", "whenShown": True}, animator=pulse(1.0, 0.95, 1.05))
             for name, _, _, x in BOXES]
    boxes = [shown_tap({"name": name, "position": [x, BOX_Y], "image": image(sprite, 170, 160),
                        "collider": {"box": [160, 150]}, "button": {"run": run}}) for name, run, sprite, x in BOXES]
    objects = [
        background("box_bg"),
        burger(),
        *marks,
        choice({"name": "boxchoice", "children": boxes}),
        {"name": "boxes", "controllers": [{"class": "boxselect", "fields": fields}]},
        *step_buttons("boxselect.onclick5", "boxselect.onclick6"),
    ]
    return scene("#fbe9d0", objects, step_about(__file__))
