"""The fridge step: the fridge opens at a tap and the ingredients go from it, the jug first,
to their marked places on the counter.

Written into assets/scenes/scene 2.json by tools/make_step_scenes.py."""
from scenekit import (background, hand, heard_when_shown, item, lock, next_button, picture, scene, shown_tap, sound,
                      step_about)

NAME = "scene 2"


def build():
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
        shown_tap(dict(picture("fridghclose", "fridge_closed", 0, 0, 300, 460), button={"run": "cheespointer.fridghopen"})),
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
    # Each placed thing lands with a soft drop as it comes into view.
    objects += [heard_when_shown(picture(n, s, x, 429 - h / 2, w, h, active=False), "drop_soft")
                for n, s, x, w, h in placed]
    objects += [
        picture("JugShadow", "shadow_small", 420, 608, 100, 26),
        item("jug", "jug", 420, 542, 110, 140, "jugpointer",
             {"jugpointer1": "jugpointer1", "blackpaperpointer": "yeastbottlepointer1",
              "blackpaperlock": "blackpaperlock", "JugShadow": "JugShadow", "jug2": "jug2"}),
        fridge, pointers,
        next_button("flourpointer.onclick"),
        sound("fridgeaudio", "click"), sound("nextaudio", "next"),
    ]
    return scene("#f6e7cf", objects, step_about(__file__))
