#!/usr/bin/env python3
"""Peak memory and time of the game's worst cases of data, each in a process of its own.

    python3 bench/memory_bounds.py [BUILD_DIR]      (default: build)

Two kinds of rows: data at its bounds, which the game takes and plays (run headless for a
number of frames, or made as a sound), and each row of the bad-data tables, which the game
refuses (run as one unit test). It prints the peak resident memory of each process, its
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


def main():
    rows = []
    with tempfile.TemporaryDirectory() as tmp:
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
