"""The slicing step: the knife cuts the baked bun in two.

Written into assets/scenes/scene5.json by tools/make_step_scenes.py."""
from scenekit import background, hand, heard_when_shown, item, picture, saw, scene, step_about, step_buttons

NAME = "scene5"

KNIFE = (680, 253)
HANDLE = (70, 6)  # where the hand's finger lies on the knife, from the knife's middle
SHOWN, FADE, BOB = 2.4, 0.4, 0.8


def first_seconds_hint():
    """The hand bobs on the handle for the step's first seconds, then fades away for good:
    once the knife is in the bun it would point at nothing, and from then on the knife's
    own beckoning and the showing hand lead the child."""
    bobs = int(SHOWN / BOB)
    offset = [[i * BOB / 2, *((9, 11) if i % 2 else (0, 0))] for i in range(2 * bobs + 1)]
    return {"clips": [{"name": "shown", "length": SHOWN + FADE, "next": "gone", "smooth": True,
                       "offset": offset, "opacity": [[0, 1], [SHOWN, 1], [SHOWN + FADE, 0]]},
                      {"name": "gone", "loop": True, "opacity": [[0, 0]]}]}


def build():
    objects = [
        background("board_bg"),
        dict(picture("bun1", "bun_whole", 450, 412, 300, 200), collider={"box": [250, 150]}),
        # The knife waits beside the bun, beckoning, with the hand's finger on its handle: the
        # hand is the knife's child, so it goes wherever the knife goes and is drawn with it.
        # It lies before what the cut brings, which is drawn over the bun after it.
        dict(item("knife", "knife", *KNIFE, 260, 90, "knifedrag",
                  {"knife": "knife", "knife2": "knife2", "halfknife": "halfknife", "bun2": "bun2",
                   "nextbotton": "nextbotton", "nextbuttonaudio": "nextaudio", "backbuttonaudio": "backaudio"},
                  collider=[150, 56]),
             animator={"clips": [{"name": "beckon", "length": 1.0, "loop": True, "smooth": True,
                                  "offset": [[0, 0, 0], [0.5, -18, 10], [1.0, 0, 0]],
                                  "rotation": [[0, 0], [0.5, -8], [1.0, 0]]}]},
             children=[dict(hand("knifepointer", *HANDLE, active=True), animator=first_seconds_hint())]),
        # The knife saws through the bun until the cut is done.
        heard_when_shown(dict(picture("halfknife", "bun_knife_in", 480, 412, 360, 200, active=False),
                              animator=saw(-5, -2, 0.45)), "knife_cut"),
        picture("bun2", "bun_cut", 450, 404, 340, 240, active=False),
        picture("knife2", "knife_lying", 630, 535, 260, 90, active=False),
        *step_buttons("knifedrag.onclick", "knifedrag.onclick2"),
    ]
    return scene("#f0dcc0", objects, step_about(__file__))
