#!/usr/bin/env python3
"""The window's own mixer as the speakers would hear it: the game plays the menu for three
seconds on SDL's disk audio driver, which writes what the audio callback mixed to a file,
and that must hold the menu's music; the same with the speaker's setting off must hold
nothing (no device is even opened).

    python3 tests/scripts/window_audio.py BURGER OUT_DIR
"""
import math
import os
import shutil
import struct
import subprocess
import sys


def heard(burger, out, name, settings):
    folder = os.path.join(out, name)
    os.makedirs(folder)
    if settings:
        with open(os.path.join(folder, "settings.json"), "w") as f:
            f.write(settings)
    raw = os.path.join(out, name + ".raw")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=raw,
               XDG_DATA_HOME=os.path.join(out, "data"))
    run = subprocess.run([burger, "--frames", "180", "--size", "480x320", "--user-dir", folder], env=env,
                         capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{name}: the window failed (exit {run.returncode}):\n{run.stderr}")
    if not os.path.exists(raw):
        return 0.0, 0
    with open(raw, "rb") as f:
        data = f.read()
    samples = struct.unpack(f"<{len(data) // 4}f", data[:len(data) // 4 * 4])  # stereo float frames
    rms = math.sqrt(sum(s * s for s in samples) / len(samples)) if samples else 0.0
    return rms, len(samples) // 2


def main():
    burger, out = sys.argv[1], sys.argv[2]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    rms, frames = heard(burger, out, "on", None)
    print(f"sound on: {frames / 44100:.2f} s mixed, RMS {rms:.4f}")
    # The music's loudness, give or take its quiet notes and its fade-in.
    if frames < 44100 // 4 or not 0.005 < rms < 0.1:
        sys.exit("the menu's music did not reach the audio device as it should")
    rms, frames = heard(burger, out, "off", '{"version":1,"sound":false}')
    print(f"sound off: {frames / 44100:.2f} s mixed, RMS {rms:.4f}")
    if rms != 0.0:
        sys.exit("with the sound off, the window still played something")


if __name__ == "__main__":
    main()
