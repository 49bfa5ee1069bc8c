"""The baking step: the dough bun goes into the pot on the cooker, the lid on, and the cooker
bakes it.

Written into assets/scenes/scene 4.json by tools/make_step_scenes.py."""
from scenekit import (background, button, hand, heard_when_shown, heard_when_tapped, image, item, lock, picture, pulse,
                      scene, shown_tap, step_about, step_buttons)

NAME = "scene 4"


def build():
    pot_x, pot_y = 480, 357  # on the burner
    power = (800, 440)  # where each power button in turn appears, beside the cooker
    plate = (820, 290)  # where the dough bun waits
    lid_at = (190, 450)  # the lid lying beside the open pot

    def power_button(name, sprite, run):
        return shown_tap(heard_when_tapped(button(name, sprite, *power, 120, run, active=False)))

    def bar(name, fill):
        return [picture(name + "frame", "progress_frame", 0, 0, 324, 42), fill]

    puff = {"clips": [{"name": "puff", "length": 2.0, "smooth": True, "scale": [[0, 1.0], [2.0, 1.25]]}]}
    hop = {"clips": [{"name": "hop", "length": 0.7, "loop": True, "smooth": True,
                      "scale": [[0, 0.4], [0.35, 1.0], [0.7, 0.4]], "opacity": [[0, 0.2], [0.35, 1], [0.7, 0.2]]}]}
    # The fill grows from the bar's left end: as it scales about its centre it moves right by
    # half of what it has grown, so its left edge stays put.
    fill_w, start = 300, 0.05
    grow = {"clips": [{"name": "grow", "length": 2.0, "scale": [[0, start, 1], [2.0, 1, 1]],
                       "offset": [[0, -fill_w * (1 - start) / 2, 0], [2.0, 0, 0]]}]}
    def lid(name, run):
        return shown_tap({"name": name, "position": [lid_at[0] - pot_x, lid_at[1] - pot_y],
                          "image": image("pot_lid", 192, 66), "collider": {"box": [192, 80]}, "button": {"run": run},
                          "tap": {"sound": "tap_soft"}})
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
        # The open pot waiting for the bun twinkles where the bun goes: the sparkles come with
        # it and go when its lid closes, so none is left where the bun stood.
        {"name": "potwithbun", "active": False, "position": [pot_x, pot_y],
         "image": image("pot_open", 380, 260), "collider": {"box": [260, 120]},
         "children": [lid("lid2", "potlidclose.onclick4"), {
             "name": "burger1", "active": False, "position": [0, -70], "animator": hop, "children": [
                 picture("burger1spark" + str(i), "loading_sparkle", x, y, 40) for i, (x, y) in
                 enumerate([(-150, -30), (140, -50), (160, 30), (-140, 40)])]}]},
        shown_tap(heard_when_tapped(heard_when_shown(
            dict(picture("burger2", "bun_raw", pot_x, pot_y - 110, 200, 127, active=False),
                 button={"run": "potlidclose.onclick3"}), "drop_soft"))),
        dict(picture("burger3", "bun_raw", pot_x, pot_y - 110, 200, 127, active=False), animator=puff),
        dict(picture("beeg", "pot_steam", pot_x, pot_y - 160, 300, 200, active=False), animator=pulse(0.8, 0.9, 1.1)),
        picture("burger4", "bun_raw", pot_x, pot_y - 118, 250, 159, active=False),
        picture("potwithbun2", "pot_open", pot_x, pot_y, 380, 260, active=False,
                children=[picture("bakedbun", "bun_baked", 0, -106, 240, 150)]),
        # The dough waits on a plate on the counter; its picture holds its shadow on the
        # plate, so that the shadow goes with it.
        picture("bunplate", "plate", plate[0], plate[1] + 62, 230, 90),
        item("bun", "bun_raw_on_plate", plate[0], plate[1] + 11, 200, 149, "potlidclose", fields, collider=[160, 120]),
        power_button("powerbotton1", "power_off", "potlidclose.onclick1"),
        # The lit button, the burner's flame and the progress bars come and go together: the
        # flame burns and a bar fills only while the cooker heats. The flame burns under the
        # pot: the closed pot (the one on the cooker while it heats) is drawn again over it.
        {"name": "powerbotton2", "active": False, "position": list(power), "children": [
            dict(picture("powerbotton2glow", "power_on", 0, 0, 120), animator=pulse(0.6, 1.0, 1.06)),
            dict(picture("progressbar2", "flame", pot_x - power[0], pot_y + 130 - power[1], 300, 120, active=False),
                 animator=pulse(0.5, 0.95, 1.05)),
            picture("potoverflame", "pot_closed", pot_x - power[0], pot_y - 20 - power[1], 380, 300),
            {"name": "progressbar1", "active": False, "position": [pot_x - power[0], 80 - power[1]],
             "children": bar("bar1", {"name": "Bar", "image": image("progress_fill", 300, 26, fill=0)})},
            {"name": "loading2", "active": False, "position": [pot_x - power[0], 80 - power[1]], "children": bar(
                "bar2", dict(picture("bar2fill", "progress_fill", 0, 0, 300, 26), animator=grow))}]},
        power_button("powerbotton", "power_off", "potlidclose.onclick2"),
        power_button("powerbotton4", "power_off", "potlidclose.onclick6"),
        power_button("powerbotton3", "power_off", "potlidclose.onclick5"),
        lock("potlidlock", lid_at[0], lid_at[1], [160, 70], active=False),
        hand("pointer", *lid_at, active=True),
        hand("potbunpointer", *lid_at),
        hand("powerbottonpointer", *power),
        *step_buttons("potlidclose.onclick7", "potlidclose.onclick8"),
    ]
    return scene("#f2e2c8", objects, step_about(__file__))
