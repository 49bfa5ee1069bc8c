"""The slicing step: the knife cuts the baked bun in two.

Written into assets/scenes/scene5.json by tools/make_step_scenes.py."""
from scenekit import background, hand, heard_when_shown, item, picture, saw, scene, step_about, step_buttons

NAME = "scene5"


def build():
    objects = [
        background("board_bg"),
        dict(picture("bun1", "bun_whole", 450, 412, 300, 200), collider={"box": [250, 150]}),
        # Where the knife goes: the hand's finger on the bun. It lies under what the cut
        # brings, so the knife in the bun and then the cut bun cover it.
        hand("knifepointer", 445, 306, active=True),
        # The knife saws through the bun until the cut is done.
        heard_when_shown(dict(picture("halfknife", "bun_knife_in", 480, 412, 360, 200, active=False),
                              animator=saw(-5, -2, 0.45)), "knife_cut"),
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
    return scene("#f0dcc0", objects, step_about(__file__))
