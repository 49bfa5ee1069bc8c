#!/usr/bin/env python3
"""Peak memory and time of the game's worst cases of data, each in a process of its own.

    python3 bench/memory_bounds.py [BUILD_DIR]      (default: build)

Four kinds of rows: data at its bounds, which the game takes and plays (run headless for a
number of frames, or made as a sound, or a picture drawn at its bounds); pictures drawn
through the renderer's transforms far past the screen (the picture fuzz target's seeds,
replayed); a pipe and /dev/zero given as each kind of file the game reads, which it
refuses by name; and each row of the bad-data tables, which the game refuses (run as one
unit test). It prints the peak resident memory of each process, its
wall time and, for the frames played, the time a frame; it checks nothing (the bound the
game is held to is 200 MB, the baseline of the test program included).
"""
import json
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
BURGER = os.path.join(BUILD, "src", "burger")
UNIT = os.path.join(BUILD, "tests", "burger_unit_tests")
PICTURES = os.path.join(BUILD, "tests", "fuzz", "fuzz_picture")


def measure(command):
    """Peak resident memory (MB), wall seconds and exit code of one run."""
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, cwd=ROOT)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    process.stderr.close()
    return usage.ru_maxrss / 1024, time.monotonic() - start, process.returncode


def objects(count, extra):
    return [dict({"name": f"o{i}", "position": [100 + i % 700, 100 + (i // 700) % 400]}, **extra)
            for i in range(count)]


def on_one_spot(count, extra):
    return [dict({"name": f"o{i}", "position": [300, 300]}, **extra) for i in range(count)]


# Scenes at the bounds the game takes: name, objects, frames to play.
TAKEN = [
    ("10000 objects", objects(10000, {}), 600),
    ("2000 colliders close together", objects(2000, {"collider": {"box": [20, 20]}}), 600),
    ("2000 colliders on one spot", on_one_spot(2000, {"collider": {"box": [20, 20]}}), 600),
    ("2000 live particles, drawn", [{"name": "p", "position": [480, 320], "particles": {
        "playing": True, "burst": 1000, "rate": 100, "lifetime": [10, 10], "duration": 10,
        "shape": "loading_sparkle"}}], 600),
    ("an image of 2048 a side, drawn", [{"name": "i", "position": [480, 320],
                                         "image": {"sprite": "loading_sparkle", "size": 2048}}], 1),
    ("children 64 deep", None, 600),
]


def nested(depth):
    root = {"name": f"n{depth - 1}"}
    for i in range(depth - 2, -1, -1):
        root = {"name": f"n{i}", "children": [root]}
    return [root]


def svg(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">{body}</svg>'


# Pictures at the bounds of what one may hold, each drawn by a scene at 1600 x 640 units.
LARGEST_SVGS = [
    ("2000 translucent full-size shapes",
     svg('<rect width="100" height="100" fill="#f80" fill-opacity="0.01"/>' * 2000)),
    ("a path of 40000 coordinates",
     svg('<path d="M0 0' + "".join(f" L{(i * 7) % 100} {(i * 13) % 100}" for i in range(19999)) + '" fill="#08f"/>')),
]


def assets_with(tmp, art):
    """An assets folder of the game's own, with `art` (name: text) beside its pictures."""
    root = os.path.join(tmp, "assets_with_art")
    os.makedirs(os.path.join(root, "art"))
    for folder in ("scenes", "sounds", "music", "data"):
        os.symlink(os.path.join(ROOT, "assets", folder), os.path.join(root, folder))
    for name in os.listdir(os.path.join(ROOT, "assets", "art")):
        os.symlink(os.path.join(ROOT, "assets", "art", name), os.path.join(root, "art", name))
    for name, text in art.items():
        with open(os.path.join(root, "art", name + ".svg"), "w") as f:
            f.write(text)
    return root


def files_given_as(tmp, what, make):
    """Each kind of file the game reads given as `what` (made by `make(path)`): the command
    that reads it."""
    base = os.path.join(tmp, what.replace("/", "_"))
    one = os.path.join(base, "one.play")
    os.makedirs(os.path.join(base, "scenes"))
    os.makedirs(os.path.join(base, "user"))
    with open(one, "w") as f:
        f.write("frames 1\n")
    cases = []
    make(os.path.join(base, "script.play"))
    cases.append(("play script", [BURGER, "--headless", "--script", os.path.join(base, "script.play")]))
    make(os.path.join(base, "scenes", "start.json"))
    cases.append(("scene", [BURGER, "--headless", "--script", one, "--scene-dir", os.path.join(base, "scenes"),
                            "--scene", "start"]))
    make(os.path.join(base, "user", "settings.json"))
    cases.append(("settings", [BURGER, "--headless", "--script", one, "--user-dir", os.path.join(base, "user")]))
    for kind, folder, extension in (("picture", "art", ".svg"), ("sound", "sounds", ".json"),
                                    ("music", "music", ".json")):
        assets = os.path.join(base, kind)
        for sub in ("scenes", "art", "sounds", "music"):
            os.makedirs(os.path.join(assets, sub))
        with open(os.path.join(assets, "scenes", "s.json"), "w") as f:
            json.dump({"objects": []}, f)
        make(os.path.join(assets, folder, "bad" + extension))
        cases.append((kind, [BURGER, "--check", "--assets", assets]))
    return cases


def main():
    rows = []
    with tempfile.TemporaryDirectory() as tmp:
        svgs = {f"largest{i}": text for i, (_, text) in enumerate(LARGEST_SVGS)}
        assets = assets_with(tmp, svgs)
        for i, (name, _) in enumerate(LARGEST_SVGS):
            scenes = os.path.join(tmp, f"largest{i}")
            os.makedirs(scenes)
            with open(os.path.join(scenes, "s.json"), "w") as f:
                json.dump({"objects": [{"name": "p", "position": [480, 320],
                                        "image": {"sprite": f"largest{i}", "size": [1600, 640]}}]}, f)
            script = os.path.join(scenes, "s.play")
            with open(script, "w") as f:
                f.write("frames 1\nscreenshot shot\n")
            mb, seconds, code = measure([BURGER, "--headless", "--assets", assets, "--scene-dir", scenes,
                                         "--scene", "s", "--script", script, "--shots", os.path.join(tmp, "shots")])
            rows.append((f"taken: an SVG of {name}, drawn at 1600 x 640", mb, seconds, code, None))
        if os.path.exists(PICTURES):
            seeds = os.path.join(ROOT, "tests", "fuzz", "corpus", "picture")
            for seed in sorted(os.listdir(seeds)):
                mb, seconds, code = measure([PICTURES, os.path.join(seeds, seed)])
                rows.append((f"drawn: {seed}", mb, seconds, code, None))
        for what, make in (("a pipe", os.mkfifo), ("/dev/zero", lambda path: os.symlink("/dev/zero", path))):
            for kind, command in files_given_as(tmp, what, make):
                mb, seconds, code = measure(command)
                rows.append((f"refused: {what} as the {kind}", mb, seconds, code, None))

        scenes = os.path.join(tmp, "scenes")
        os.makedirs(scenes)
        for name, objs, frames in TAKEN:
            file = name.replace(" ", "_").replace(",", "")
            with open(os.path.join(scenes, file + ".json"), "w") as f:
                json.dump({"objects": objs if objs is not None else nested(64)}, f)
            script = os.path.join(tmp, file + ".play")
            with open(script, "w") as f:
                f.write(f"frames {frames}\n" + ("screenshot shot\n" if "drawn" in name else ""))
            mb, seconds, code = measure([BURGER, "--headless", "--scene-dir", scenes, "--scene", file,
                                         "--script", script, "--shots", os.path.join(tmp, "shots")])
            rows.append((f"taken: {name}, {frames} frames", mb, seconds, code, seconds / frames))
        sounds = os.path.join(tmp, "assets", "sounds")
        os.makedirs(sounds)
        voices = [{"wave": "noise" if i % 2 else "sine", "from": 200 + i, "to": 2000, "start": round(i * 9 / 63, 4),
                   "length": 0.9375, "vibrato": [5, 0.01]} for i in range(64)]
        with open(os.path.join(sounds, "longest.json"), "w") as f:
            json.dump({"voices": voices}, f)
        mb, seconds, code = measure([BURGER, "--assets", os.path.join(tmp, "assets"), "--render-sound", "longest",
                                     os.path.join(tmp, "longest.wav")])
        rows.append(("taken: a sound of 10 s, 64 voices, 60 s of voices, made", mb, seconds, code, None))

    listing = subprocess.run([UNIT, "--gtest_list_tests"], capture_output=True, text=True, check=True).stdout
    suite = ""
    refused = []
    for line in listing.splitlines():
        if not line.startswith(" "):
            suite = line.split()[0]
        elif suite.startswith(("Data/DataBounds", "ArtCache", "Contacts.")) or "Pile" in line:
            refused.append(suite + line.split()[0])
    for test in refused:
        mb, seconds, code = measure([UNIT, "--gtest_filter=" + test])
        rows.append(("test: " + test, mb, seconds, code, None))

    width = max(len(r[0]) for r in rows)
    print(f"{'case':<{width}}  peak MB  wall s  exit  per frame")
    for name, mb, seconds, code, per_frame in rows:
        frame = f"{per_frame * 1000:.2f} ms" if per_frame is not None else ""
        print(f"{name:<{width}}  {mb:7.1f}  {seconds:6.2f}  {code:4d}  {frame}")
    print(f"largest: {max(r[1] for r in rows):.1f} MB")


if __name__ == "__main__":
    main()
