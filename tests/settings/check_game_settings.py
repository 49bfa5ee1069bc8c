#!/usr/bin/env python3
"""Holds tools/game_settings.py to its checks: the real settings.json passes and is
embedded, and each broken copy fails naming the file and the field, writing nothing.

    python3 tests/settings/check_game_settings.py
"""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TOOL = os.path.join(ROOT, "tools", "game_settings.py")
SETTINGS = os.path.join(ROOT, "assets", "data", "settings.json")

# Each broken copy, and what the error must say.
BROKEN = [
    ("no gate", '{"about": "x", "adVideos": false}', "field 'parentalGate': missing"),
    ("no videos", '{"parentalGate": true}', "field 'adVideos': missing"),
    ("videos a word", '{"parentalGate": true, "adVideos": "no"}', "field 'adVideos': expected true or false, found \"no\""),
    ("gate a word", '{"parentalGate": "yes", "adVideos": false}', "field 'parentalGate': expected true or false, found \"yes\""),
    ("gate a number", '{"parentalGate": 1, "adVideos": false}', "field 'parentalGate': expected true or false, found 1"),
    ("gate null", '{"parentalGate": null, "adVideos": false}', "field 'parentalGate': expected true or false, found null"),
    ("unknown field", '{"parentalGate": true, "adVideos": false, "parentalgate": false}', "field 'parentalgate': unknown field"),
    ("about a number", '{"parentalGate": true, "adVideos": false, "about": 3}', "field 'about': expected a string"),
    ("a list", '[true]', "expected an object"),
    ("cut short", '{"parentalGate": true', "line 1, column 22"),
    ("not a number", '{"parentalGate": NaN}', "NaN is no JSON number"),
]


def run(path, *extra):
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    return subprocess.run([sys.executable, TOOL, path, *extra], capture_output=True, text=True, env=env)


def main():
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "GameSettingsData.cpp")
        good = run(SETTINGS, "--out", out)
        if good.returncode != 0 or not os.path.exists(out):
            problems.append(f"the real settings are refused: {good.stderr.strip()}")
        for name, text, says in BROKEN:
            path = os.path.join(folder, "settings.json")
            with open(path, "w") as f:
                f.write(text)
            written = os.path.join(folder, name.replace(" ", "_") + ".cpp")
            result = run(path, "--out", written)
            if result.returncode == 0:
                problems.append(f"{name}: passed")
            elif not result.stderr.startswith(path + ": ") or says not in result.stderr:
                problems.append(f"{name}: said {result.stderr.strip()!r}, not {says!r}")
            if os.path.exists(written):
                problems.append(f"{name}: wrote {written}")
    if problems:
        sys.exit("\n".join(problems))
    print(f"the real settings pass; {len(BROKEN)} broken copies are refused")


if __name__ == "__main__":
    main()
