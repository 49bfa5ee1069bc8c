#!/usr/bin/env python3
"""Checks the game's build settings (assets/data/settings.json) and, with --out, writes
them as a C++ source that defines burger::gameSettingsJson, the file's text as an escaped
C string.

    python3 tools/game_settings.py assets/data/settings.json [--out GameSettingsData.cpp]

The build runs it whenever the file changes, so settings the game cannot use fail the
build, naming the file and the field.
"""
import json
import sys

from store_links import LinksError as SettingsError, check_text, embed_main, fail, refuse_constant

# What the game reads, as src/flow/GameSettings.cpp reads it, and the kind of each.
FIELDS = {"parentalGate": bool, "adVideos": bool}


def check(text):
    try:
        settings = json.loads(text, parse_constant=refuse_constant)
    except json.JSONDecodeError as e:
        raise SettingsError(f"line {e.lineno}, column {e.colno}: {e.msg}") from None
    if not isinstance(settings, dict):
        raise SettingsError("expected an object")
    for field in sorted(set(settings) - set(FIELDS) - {"about"}):
        fail(field, "unknown field")
    for field, kind in FIELDS.items():
        if field not in settings:
            fail(field, "missing")
        if not isinstance(settings[field], kind):
            fail(field, f"expected true or false, found {json.dumps(settings[field])}")
    if "about" in settings:
        if not isinstance(settings["about"], str):
            fail("about", "expected a string")
        check_text("about", settings["about"])


def main():
    return embed_main(__doc__, check, "tools/game_settings.py", "assets/data/settings.json", "gameSettingsJson")


if __name__ == "__main__":
    sys.exit(main())
