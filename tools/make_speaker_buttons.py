#!/usr/bin/env python3
"""Draws the menu's speaker button in its two states, in the style of the menu's other
round buttons (a glossy disc with a darker rim, a soft shadow under it and a white icon
with a dark outline):

    python3 tools/make_speaker_buttons.py [--out DIR]

writes DIR/art/button_sound_on.svg (a blue disc, a speaker sending out two waves) and
DIR/art/button_sound_off.svg (a grey disc, the speaker with a cross), DIR being assets/
unless --out gives another. Python 3 standard library only, and only what the game's
rasteriser draws (gradients in userSpaceOnUse, defined before use).
"""
import argparse
import os

from lean_svg import lean

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# The speaker's body and cone, drawn in the disc's 140-unit frame (centre 70, 62).
BODY = "M38.0 50.0 L52.0 50.0 L70.0 34.0 L70.0 90.0 L52.0 74.0 L38.0 74.0 Z"
WAVES = "M82.0 48.0 A17.0 17.0 0 0 1 82.0 76.0 M91.0 37.0 A31.0 31.0 0 0 1 91.0 87.0"
CROSS = "M83.0 51.0 L104.0 73.0 M104.0 51.0 L83.0 73.0"

STATES = {
    # name: (gradient light, middle, edge; rim; under-disc), what stands beside the speaker
    "button_sound_on": (("#a8ecff", "#3fbff2", "#1a8ad3"), "#0f5a94", "#1c78b8", WAVES),
    "button_sound_off": (("#eef1f4", "#b3bdc8", "#8894a2"), "#4f5966", "#6c7785", CROSS),
}


def stroked(path, colour, width, filled):
    fill = colour if filled else "none"
    return (f'<path d="{path}" fill="{fill}" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def icon(beside, colour, width, white):
    """The speaker and what stands beside it, outlined in `colour` or drawn in white."""
    shade = "#ffffff" if white else colour
    return stroked(BODY, shade, width, True) + "\n" + stroked(beside, shade, width, False)


def button(gradient, rim, under, beside):
    light, middle, edge = gradient
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="130" height="130" viewBox="0 0 130 130">
<defs>
<radialGradient id="f" cx="50.4" cy="36.8" r="86.8" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="{light}"/><stop offset="0.42" stop-color="{middle}"/><stop offset="1" stop-color="{edge}"/></radialGradient>
</defs>
<g transform="scale(0.92857)">
<ellipse cx="70" cy="128" rx="50.4" ry="8.4" fill="#3a1e08" fill-opacity="0.22"/>
<circle cx="70" cy="68" r="56" fill="{under}" stroke="{rim}" stroke-width="5.38"/>
<circle cx="70" cy="62" r="56" fill="url(#f)" stroke="{rim}" stroke-width="5.38"/>
<path d="M18.0 62 A52.0 52.0 0 0 0 122.0 62 A52.0 42.6 0 0 1 18.0 62 Z" fill="{under}" fill-opacity="0.22"/>
<path d="M26.8 46.3 A46.0 46.0 0 0 1 60.4 17.0" fill="none" stroke="#ffffff" stroke-width="7.0" stroke-linecap="round" stroke-opacity="0.6"/>
<ellipse cx="54.3" cy="32.9" rx="19.0" ry="9.0" transform="rotate(-28 54.3 32.9)" fill="#ffffff" fill-opacity="0.35"/>
<circle cx="90.2" cy="27.3" r="3.4" fill="#ffffff" fill-opacity="0.7"/>
<g transform="translate(0 4.0)" opacity="0.3">{icon(beside, rim, 14.0, False)}</g>
{icon(beside, rim, 14.0, False)}
{icon(beside, rim, 8.0, True)}
</g>
</svg>
'''


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", metavar="DIR", default=ASSETS, help="write DIR/art/button_sound_*.svg (assets/)")
    out_dir = os.path.join(parser.parse_args().out, "art")
    os.makedirs(out_dir, exist_ok=True)
    for name, (gradient, rim, under, beside) in STATES.items():
        with open(os.path.join(out_dir, name + ".svg"), "w") as out:
            out.write(lean(button(gradient, rim, under, beside)))


if __name__ == "__main__":
    main()
