#!/usr/bin/env python3
"""Checks the store links (assets/data/links.json) and, with --out, writes them as a C++
source that defines burger::storeLinksJson, the file's text as an escaped C string.

    python3 tools/store_links.py assets/data/links.json [--out StoreLinksData.cpp]

The build runs it whenever the file changes, so a table the game cannot use fails the
build, naming the file and the field, instead of stopping the game at a tap.
"""
import argparse
import json
import os
import stat
import sys

# What the game needs, as src/flow/StoreLinks.cpp reads it: the link table, and the
# buttons that open its entries.
ENTRY_COUNT = 35
BUTTON_COUNTS = {"panel": 37, "screen": 40}
FIELDS = {"about", "store", "developer", "entries", "panel", "screen"}
MAX_ADDRESS = 2048
# The characters an address may hold unescaped (RFC 3986); the rest are percent-encoded.
ADDRESS_CHARS = set("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                    "-._~:/?#[]@!$&'()*+,;=%")


class LinksError(Exception):
    pass


def fail(field, problem):
    raise LinksError(f"field '{field}': {problem}")


def check_address(field, address, where=""):
    """`where` places the address within the field, e.g. 'entry 5: '."""
    if not isinstance(address, str):
        fail(field, f"{where}expected an address string, found {json.dumps(address)}")
    if not address:
        fail(field, f"{where}the address is empty")
    if len(address) > MAX_ADDRESS:
        fail(field, f"{where}the address is {len(address)} characters long, more than {MAX_ADDRESS}")
    for c in address:
        if c not in ADDRESS_CHARS:
            fail(field, f"{where}the address holds {c!r} (U+{ord(c):04X}), which is no address character")
    if not address.startswith("https://") or len(address) == len("https://") or address[8] == "/":
        fail(field, f"{where}expected an https:// address with a host, found '{address}'")


def check_buttons(field, buttons):
    count = BUTTON_COUNTS[field]
    if not isinstance(buttons, list) or len(buttons) != count:
        fail(field, f"expected the entries of {count} buttons")
    for n, entry in enumerate(buttons, start=1):
        # bool is an int to Python, not to the game.
        if isinstance(entry, bool) or not isinstance(entry, int) or not 1 <= entry <= ENTRY_COUNT:
            fail(field, f"button {n}: expected an entry number from 1 to {ENTRY_COUNT}, "
                        f"found {json.dumps(entry)}")


def check_text(field, value):
    """Every string must be valid UTF-8 for the game's reader: no lone surrogates."""
    try:
        value.encode("utf-8")
    except UnicodeEncodeError:
        fail(field, "holds an escaped lone surrogate, which is not text")


def refuse_constant(name):
    raise LinksError(f"{name} is no JSON number")


def check(text):
    try:
        links = json.loads(text, parse_constant=refuse_constant)
    except json.JSONDecodeError as e:
        raise LinksError(f"line {e.lineno}, column {e.colno}: {e.msg}") from None
    if not isinstance(links, dict):
        raise LinksError("expected an object")
    for field in sorted(set(links) - FIELDS):
        fail(field, "unknown field")
    for field in ("store", "developer", "entries", "panel", "screen"):
        if field not in links:
            fail(field, "missing")
    if "about" in links:
        if not isinstance(links["about"], str):
            fail("about", "expected a string")
        check_text("about", links["about"])
    check_address("store", links["store"])
    check_address("developer", links["developer"])
    entries = links["entries"]
    if not isinstance(entries, list) or len(entries) != ENTRY_COUNT:
        fail("entries", f"expected {ENTRY_COUNT} addresses")
    for k, address in enumerate(entries, start=1):
        check_address("entries", address, f"entry {k}: ")
    for field in BUTTON_COUNTS:
        check_buttons(field, links[field])


def c_string(data):
    """The bytes as C string literals, a line each: printable ASCII as it is, the quote, the
    backslash and the question mark (no trigraph warnings) escaped, every other byte as a
    three-digit octal escape, which no following character can extend."""
    lines = []
    for line in data.split(b"\n"):
        lines.append('"' + "".join("\\" + chr(b) if b in b'"\\?' else chr(b) if 0x20 <= b < 0x7F
                                   else f"\\{b:03o}" for b in line))
    return "\\n\"\n    ".join(lines) + '"'


# Far above the build's data files (the links 2.8 kB, the settings 0.3 kB).
MAX_DATA_BYTES = 64 * 1024


def read_data(path):
    """The data file's bytes, once it is seen to be a regular file of at most MAX_DATA_BYTES:
    a pipe would hang the build, /dev/zero fill its memory."""
    try:
        mode = os.stat(path)
        if not stat.S_ISREG(mode.st_mode):
            raise LinksError("not a regular file")
        if mode.st_size > MAX_DATA_BYTES:
            raise LinksError(f"{mode.st_size} bytes, larger than a data file may be ({MAX_DATA_BYTES})")
        with open(path, "rb") as f:
            data = f.read(MAX_DATA_BYTES + 1)
    except OSError as e:
        raise LinksError(f"cannot be read: {e.strerror}") from None
    if len(data) > MAX_DATA_BYTES:
        raise LinksError(f"larger than a data file may be ({MAX_DATA_BYTES} bytes)")
    return data


def embed_main(doc, check_text_of, tool, data_file, symbol):
    """The command line of a tool that checks one data file and, with --out, writes it as a
    C++ source defining burger::SYMBOL, the file's text as an escaped C string."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("data")
    parser.add_argument("--out")
    args = parser.parse_args()
    try:
        data = read_data(args.data)
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError as e:
            raise LinksError(f"byte {e.start}: not UTF-8") from None
        check_text_of(text)
    except LinksError as e:
        print(f"{args.data}: {e}", file=sys.stderr)
        return 1
    if args.out:
        source = (f"// Generated by {tool} from {data_file}: edit that file.\n"
                  "namespace burger {\n"
                  f"extern const char* const {symbol};\n"
                  f"const char* const {symbol} =\n    {c_string(data)};\n"
                  "} // namespace burger\n")
        # Written whole or not at all, so a failed run leaves no half file for the compiler.
        partial = args.out + ".partial"
        with open(partial, "w", encoding="ascii", newline="\n") as f:
            f.write(source)
        os.replace(partial, args.out)
    return 0


def main():
    return embed_main(__doc__, check, "tools/store_links.py", "assets/data/links.json", "storeLinksJson")


if __name__ == "__main__":
    sys.exit(main())
