#!/usr/bin/env python3
"""Holds the generated files of the repository to their generators: runs each generator
into a fresh folder and compares every file it writes with the committed one, byte for
byte. Fails naming each file that differs or that has no committed copy, and the
generator to re-run.

    python3 tests/generated/check_generated.py
"""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# Each generator, and the folder its --out stands for.
GENERATORS = [
    ("tools/make_step_scenes.py", "assets"),
    ("tools/make_promo_scenes.py", "assets"),
    ("tools/make_game_tiles.py", "assets"),
    ("tools/make_speaker_buttons.py", "assets"),
    ("tools/make_cards.py", "assets"),
    ("tests/scenes/interaction/make_fixtures.py", "tests/scenes/interaction"),
]


def first_difference(a, b):
    """The line (from 1) where two files' bytes first part."""
    for number, (x, y) in enumerate(zip(a.split(b"\n"), b.split(b"\n")), start=1):
        if x != y:
            return number
    return min(a.count(b"\n"), b.count(b"\n")) + 1


def check(generator, committed_root):
    problems = []
    with tempfile.TemporaryDirectory() as out:
        # Keeps the source folders free of bytecode caches from the generators' imports.
        env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
        run = subprocess.run([sys.executable, os.path.join(ROOT, generator), "--out", out],
                             capture_output=True, text=True, env=env)
        if run.returncode != 0:
            return [f"{generator} failed (exit {run.returncode}):\n{run.stderr.rstrip()}"]
        written = sorted(os.path.relpath(os.path.join(folder, name), out)
                         for folder, _, names in os.walk(out) for name in names)
        if not written:
            return [f"{generator} wrote nothing into --out {out}"]
        for relative in written:
            committed = os.path.join(committed_root, relative)
            with open(os.path.join(out, relative), "rb") as f:
                fresh = f.read()
            if not os.path.exists(os.path.join(ROOT, committed)):
                problems.append(f"{committed}: written by {generator} but not in the repository")
                continue
            with open(os.path.join(ROOT, committed), "rb") as f:
                kept = f.read()
            if kept != fresh:
                problems.append(f"{committed}: differs from what {generator} writes "
                                f"(first at line {first_difference(kept, fresh)})")
    return problems


def main():
    reports = []
    for generator, committed_root in GENERATORS:
        problems = check(generator, committed_root)
        if problems:
            reports.append("\n".join(problems) + "\n  -> change the generator, not the files it writes; "
                           f"then run python3 {generator} and commit what it writes")
    if reports:
        sys.exit("\n\n".join(reports))
    print(f"every file of the {len(GENERATORS)} generators matches its committed copy")


if __name__ == "__main__":
    main()
