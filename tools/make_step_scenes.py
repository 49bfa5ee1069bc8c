#!/usr/bin/env python3
"""Writes the scene of every cooking step that has a generator:

    python3 tools/make_step_scenes.py [--out DIR]

Each step's folder src/steps/<step>/ may hold a scene.py beside the step's controllers;
it names its scene (NAME) and builds it (build()), with the pieces shared by every step
from tools/scenekit.py. This script finds each of them by its folder and writes
DIR/scenes/NAME.json, DIR being assets/ unless --out gives another. So a new step's scene
comes with its folder. Change a layout in the step's scene.py, not in the file.
"""
import glob
import importlib.util
import os
import sys

# The step folders are C++ source folders: keep bytecode caches out of them.
sys.dont_write_bytecode = True

from scenekit import ROOT, scenes_folder, write_scene  # noqa: E402


def step_modules():
    for path in sorted(glob.glob(os.path.join(ROOT, "src", "steps", "*", "scene.py"))):
        step = os.path.basename(os.path.dirname(path))
        found = importlib.util.spec_from_file_location(step + "_scene", path)
        module = importlib.util.module_from_spec(found)
        found.loader.exec_module(module)
        yield os.path.relpath(path, ROOT), module


def main():
    folder = scenes_folder(__doc__)
    written = {}
    for path, module in step_modules():
        # Two steps naming one scene would leave whichever ran last, silently.
        if module.NAME in written:
            sys.exit(f"{path}: scene {module.NAME!r} is already written by {written[module.NAME]}")
        written[module.NAME] = path
        write_scene(folder, module.NAME, module.build())


if __name__ == "__main__":
    main()
