"""The frying step: oil into the pan, the meat or the chicken into it, two fryings with the
salt between them, and the fried food onto the plate.

Written into assets/scenes/scene6.json by tools/make_step_scenes.py."""
from scenekit import (background, button, choice, flow, hand, image, item, lock, picture, pulse, scene, shown_tap,
                      sound, step_about, step_buttons, tilt)

NAME = "scene6"

PAN = (480, 430)  # the pan's bowl, on the hob's burner
FOOD = (480, 415)  # food lying in the pan
KNOB = (480, 578)  # every power button in turn, on the cooker's front
BAR = (480, 150)  # every frying's progress bar, above the pan
PLATE = (800, 445)
BOARD = (150, 430)
MEAT = (BOARD[0] - 58, BOARD[1] - 8)  # the raw meat and the raw chicken on the board
CHICKEN = (BOARD[0] + 62, BOARD[1] - 8)
SHAKER = (720, 266)  # where the salt shaker comes to rest, on the counter
BOTTLE = (290, 242)  # standing on the counter
KNOB_HAND = -90  # hands at the knob lie above it, clear of the screen's bottom edge


def shown_sound(sound_name):
    """A sound heard each time its object comes into view."""
    return {"sound": sound_name, "whenShown": True}


def steam(name):
    """Steam rising from fried food, playing from the start: it runs once its food is shown."""
    return {"name": name, "position": [0, -30],
            "particles": {"playing": True, "looping": True, "rate": 9, "duration": 1, "lifetime": [0.9, 1.5],
                          "speed": [30, 60], "angle": [250, 290], "gravity": -20, "size": [18, 42], "spread": 50,
                          "colours": ["#ffffffb0", "#fff4e0a0"]}}


def bar(name, fill_name, frying_fields, at=BAR, more=()):
    """A frying's progress bar: its frame, and the fill that a frying controller on the bar
    fills from a second after the bar is shown."""
    fields = dict(frying_fields, Bar=fill_name)
    fill = {"name": fill_name, "image": image("progress_fill", 300, 26, fill=0, touchable=False)}
    return {"name": name, "active": False, "position": [at[0], at[1]],
            "image": image("progress_frame", 324, 42, touchable=False),
            "controllers": [{"class": "meet1fry", "fields": fields}], "children": [fill, *more]}


def disabled(o):
    """An item whose controller waits to be enabled by another."""
    o["controllers"][0]["enabled"] = False
    return o


def lit_button(name, flame=None, **more):
    """A power button's lit version at the knob, with the burner's flame under the pan and
    the sizzle of the frying; it covers the button beneath, so a frying is not started twice."""
    flame = flame or {"name": name + "flame"}
    flame.update({"position": [PAN[0] - KNOB[0], 505 - KNOB[1]], "image": image("flame", 260, 70, touchable=False),
                  "animator": pulse(0.5, 0.95, 1.05)})
    return dict(picture(name, "power_on", *KNOB, 120, active=False), audio=shown_sound("sizzle"),
                animator=pulse(0.6, 1.0, 1.06), children=[flame], **more)


def power_button(name, run, on=None, **more):
    o = shown_tap(button(name, "power_off", *KNOB, 120, run, active=False, **more))
    if on:
        o["button"]["on"] = on
    return o


def knob_off(name):
    """The knob unlit, as a child of the fried food on the plate: a little larger than the
    lit button under it at its pulse's largest, so none of it shows."""
    return {"name": name, "position": [KNOB[0] - PLATE[0], KNOB[1] - PLATE[1] + 20],
            "image": image("power_off", 128), "collider": {"circle": 58}}


def build():
    frying = {n: n for n in ["oilbottlelid", "oilbottle2", "oil1", "oilspread", "meet1", "meet2", "pointer",
                             "pointer2", "powerbotton", "progressbar1", "progressbar2", "lock1", "salt1", "grid",
                             "chiken1", "saltpointer", "lock2", "lock3", "chicken", "btn"]}
    salt = {n: n for n in ["salt1", "salt2", "saltpointer", "bottonpointer", "powerbotton2", "progressbar3",
                           "botton1", "meet4", "meetpointer", "lock3", "salt3", "oilspread"]}
    meat = {"meet5": "meet5", "particles": "meetsteam", "meetpointer": "meetpointer", "nextbotton": "nextbotton",
            "oilspread": "oilspread", "backbuttonaudio": "backaudio", "progressbar": "progressbar3"}
    chicken = {n: n for n in ["chiken2", "chikenpointer", "meet1", "meet", "grid", "pointer", "pointer2",
                              "progressbarA", "progressbarB", "salt1", "saltpointer", "lock1", "powerbotton3",
                              "powerbotton2", "chiken3", "bottonpointer", "bottonpointer2", "progressbarC", "chiken4",
                              "Botton2", "Botton", "oilspread"]}
    fried_chicken = {"chiken5": "chiken5", "chiken2": "chiken2", "chikenpointer": "chikenpointer",
                     "particles": "chikensteam", "nextbotton": "nextbotton", "oilspread": "oilspread",
                     "nextbuttonaudio": "nextaudio", "lock4": "lock4", "powerbutton4": "powerbutton4"}

    in_pan = lambda name, sprite, w, h, **more: picture(name, sprite, *FOOD, w, h, active=False, **more)
    entry = {"clips": [{"name": "in", "length": 1.6, "smooth": True, "offset": [[0, 320, -60], [1.6, 0, 0]]}]}
    shake = {"clips": [{"name": "shake", "length": 0.3, "loop": True, "smooth": True,
                        "rotation": [[0, -12], [0.15, 12], [0.3, -12]]}]}

    objects = [
        background("fry_bg"),
        {"name": "friban", "position": list(PAN), "collider": {"box": [230, 90]},
         "children": [picture("pan", "frying_pan", 40, 0, 360, 130)]},
        # The oil in the pan holds the first meat frying's bar, and with it the meat as it
        # is between the fryings: both go when the fried meat comes, which takes the oil.
        {"name": "oilspread", "active": False, "position": [PAN[0], PAN[1] - 5],
         "image": image("oil_spread", 220, 70, touchable=False),
         "children": [bar("progressbar1", "progressbar2", frying, at=(BAR[0] - PAN[0], BAR[1] - PAN[1] + 5),
                          more=[picture("meet3", "meat_pan_browned", FOOD[0] - BAR[0], FOOD[1] - BAR[1], 150, 90)])]},
        # The plate comes before the food in the pan, so food carried to it is drawn over it.
        {"name": "plate", "position": list(PLATE), "image": image("plate", 230, 90), "collider": {"box": [190, 70]}},
        dict(in_pan("meet2", "meat_pan_raw", 150, 90), audio=shown_sound("pan_plop"),
             children=[lock("lock1", 0, -6, [150, 90], active=False)]),
        dict(item("meet4", "meat_fried", *FOOD, 150, 90, "meetdrag", meat), active=False, children=[steam("meetsteam")]),
        dict(in_pan("chiken2", "chicken_pan_raw", 160, 100), audio=shown_sound("pan_plop")),
        in_pan("chiken3", "chicken_pan_browned", 160, 100),
        dict(item("chiken4", "chicken_fried", *FOOD, 160, 100, "frichikendrag", fried_chicken), active=False,
             children=[steam("chikensteam")]),
        picture("salt3", "salt_grains", FOOD[0], FOOD[1] - 14, 140, 60, active=False),
        # The board: the chosen item's paper stays on it; the other item goes with its paper.
        picture("board", "cutting_board", *BOARD, 270, 150),
        picture("meet", "butcher_paper", MEAT[0], MEAT[1] + 6, 118, 84),
        picture("chicken", "butcher_paper", CHICKEN[0], CHICKEN[1] + 6, 118, 84),
        # The raw items wait for the oil; the raw meat's own frying controller fills its
        # own image, which is full, so it shows no bar.
        # Meat or chicken: one choice, whichever goes into the pan.
        choice({"name": "rawchoice", "children": [
            disabled(item("meet1", "meat_raw", *MEAT, 108, 72, "meet1fry", dict(frying, Bar="meet1"))),
            disabled(item("chiken1", "chicken_raw", *CHICKEN, 108, 90, "chikendrag", chicken))]}),
        # Until the oil runs, both raw items lie under lock marks.
        {"name": "lock2", "children": [lock("lock2meat", *MEAT, [108, 72]), lock("lock2chicken", *CHICKEN, [108, 90])]},
        # The board's hint, gone with the item not chosen whichever one goes into the pan.
        {"name": "grid", "children": [hand("pointer", MEAT[0] + 10, MEAT[1] - 6)]},
        # The oil bottle: tapped, it tips over the pan and pours.
        shown_tap({"name": "oilbottlelid", "position": list(BOTTLE), "image": image("oil_bottle", 80, 180),
                   "collider": {"box": [90, 190]}, "button": {"run": "meet1fry.onclick", "on": "meet1"}}),
        dict(picture("oilbottle2", "oil_bottle_pouring", BOTTLE[0] + 80, BOTTLE[1], 170, 110, active=False),
             audio=shown_sound("click"), animator=tilt(4, 0.5)),
        # The stream falls from the pouring bottle's spout into the pan.
        dict(picture("oil1", "oil_stream", BOTTLE[0] + 151, BOTTLE[1] + 118, 30, 120, active=False),
             audio=shown_sound("oil_pour"), animator=flow()),
        dict(item("salt1", "salt_shaker", *SHAKER, 70, 120, "saltdrag", salt), active=False, animator=entry),
        dict(picture("salt2", "salt_shaking", FOOD[0] + 30, FOOD[1] - 110, 110, 150, active=False), animator=shake,
             audio=shown_sound("salt_shake")),
        bar("progressbar3", "progressbar3fill", frying),
        bar("progressbarA", "progressbarB", frying),
        bar("progressbarC", "progressbarCfill", frying),
        # The power buttons, one over the other at the knob: the later a button comes in
        # the game, the higher it lies, so a tap reaches the one the step waits for (after
        # salting on the chicken path, the chicken's second button over the meat's).
        power_button("btn", "meet1fry.onclick2", on="meet1"),
        power_button("Botton", "chikendrag.onclick"),
        power_button("botton1", "saltdrag.onclick"),
        power_button("Botton2", "chikendrag.onclick2", children=[hand("bottonpointer2", 0, 0, active=True, turn=KNOB_HAND)]),
        lit_button("powerbotton"),
        lit_button("powerbotton2"),
        # The lit button of the chicken's second frying stays lit; its flame goes out when
        # the fried chicken is lifted, and the knob locks.
        lit_button("powerbotton3", flame={"name": "powerbutton4"}),
        # The cooker is locked until the oil runs, and again once the meat is fried; once the
        # fried chicken is lifted, its own lock does the same.
        lock("lock3", *KNOB, [120, 120]),
        lock("lock4", *KNOB, [120, 120], active=False),
        # The fried food on the plate ends the step, and the cooker is off: with it, the knob
        # shows unlit over whatever lies there (the last frying's lit button, a lock mark
        # that no longer matters), taking their presses.
        dict(picture("meet5", "meat_fried", PLATE[0], PLATE[1] - 20, 150, 90, active=False),
             audio=shown_sound("plate_cheer"), children=[knob_off("meet5knob")]),
        dict(picture("chiken5", "chicken_fried", PLATE[0], PLATE[1] - 20, 160, 100, active=False),
             audio=shown_sound("plate_cheer"), children=[knob_off("chiken5knob")]),
        hand("pointer2", *KNOB, turn=KNOB_HAND),
        hand("bottonpointer", *KNOB, turn=KNOB_HAND),
        hand("saltpointer", *SHAKER),
        hand("meetpointer", *FOOD),
        hand("chikenpointer", *FOOD),
        *step_buttons("frichikendrag.onclick1", "meetdrag.onclick2"),
    ]
    return scene("#f6e7cf", objects, step_about(__file__))
