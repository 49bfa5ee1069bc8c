#!/usr/bin/env python3
"""Writes the scene of every cooking step that has a generator:

    python3 tools/make_step_scenes.py [--out DIR]

Each step's folder src/steps/<step>/ may hold a scene.py beside the step's controllers;
it names its scene (NAME) and builds it (build()), with the pieces shared by every step
from tools/scenekit.py. This script finds each of them by its folder and writes
DIR/scenes/NAME.json, DIR being assets/ unless --out gives another. So a new step's scene
comes with its folder. Change a layout in the step's scene.py, not in the file.
"""
import argparse
import glob
import importlib.util
import json
import os
import sys

# The step folders are C++ source folders: keep bytecode caches out of them.
sys.dont_write_bytecode = True

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def step_modules():
    for path in sorted(glob.glob(os.path.join(ROOT, "src", "steps", "*", "scene.py"))):
        step = os.path.basename(os.path.dirname(path))
        spec = importlib.util.spec_from_file_location(step + "_scene", path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        yield os.path.relpath(path, ROOT), module


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", metavar="DIR", default=os.path.join(ROOT, "assets"),
                        help="write DIR/scenes/*.json (assets/)")
    out_dir = os.path.join(parser.parse_args().out, "scenes")
    os.makedirs(out_dir, exist_ok=True)
    written = {}
    for path, module in step_modules():
        # Two steps naming one scene would leave whichever ran last, silently.
        if module.NAME in written:
            sys.exit(f"{path}: scene {module.NAME!r} is already written by {written[module.NAME]}")
        written[module.NAME] = path
        with open(os.path.join(out_dir, module.NAME + ".json"), "w") as out:
            json.dump(module.build(), out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
