#!/usr/bin/env python3
"""Holds tools/store_links.py to its checks: the real links.json passes, each broken copy
of it fails naming the file and the field, and the embedded text, compiled, is the file's
text byte for byte however awkward it is.

    python3 tests/links/check_store_links.py CXX_COMPILER
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TOOL = os.path.join(ROOT, "tools", "store_links.py")
LINKS = os.path.join(ROOT, "assets", "data", "links.json")


def set_field(field, value):
    return lambda links: links.__setitem__(field, value)


def set_item(field, index, value):
    return lambda links: links[field].__setitem__(index, value)


# Each broken copy: the change to the real table, and what the error must say.
BROKEN = [
    ("too few entries", lambda links: links["entries"].pop(), "field 'entries': expected 35 addresses"),
    ("too many panel buttons", lambda links: links["panel"].append(1),
     "field 'panel': expected the entries of 37 buttons"),
    ("javascript: scheme", set_item("entries", 4, "javascript:alert(1)"),
     "field 'entries': entry 5: expected an https:// address"),
    ("http: scheme", set_field("store", "http://store.example.com/apps/burger-kitchen"),
     "field 'store': expected an https:// address"),
    ("no host", set_field("developer", "https:///apps"), "field 'developer': expected an https:// address"),
    ("empty address", set_item("entries", 0, ""), "field 'entries': entry 1: the address is empty"),
    ("empty store", set_field("store", ""), "field 'store': the address is empty"),
    ("raw string closer", set_item("entries", 2, 'https://store.example.com/apps/x)links"'),
     "field 'entries': entry 3: the address holds '\"'"),
    ("control character", set_field("developer", "https://store.example.com/a\tb"),
     "field 'developer': the address holds '\\t'"),
    ("too long", set_field("store", "https://store.example.com/" + "a" * 2048),
     "field 'store': the address is 2074 characters long"),
    ("entry 0", set_item("screen", 9, 0), "field 'screen': button 10: expected an entry number from 1 to 35, found 0"),
    ("entry 36", set_item("panel", 36, 36), "field 'panel': button 37: expected an entry number from 1 to 35, found 36"),
    ("entry true", set_item("panel", 0, True), "field 'panel': button 1: expected an entry number"),
    ("entry 2.0", set_item("screen", 0, 2.0), "field 'screen': button 1: expected an entry number"),
    ("no store page", lambda links: links.pop("store"), "field 'store': missing"),
    ("no maker's page", lambda links: links.pop("developer"), "field 'developer': missing"),
    ("unknown field", set_field("extra", 1), "field 'extra': unknown field"),
]

# Text that broke the old embedding, or could break a careless one.
AWKWARD_ABOUT = 'ends )links" here, a \\ backslash, "quotes", ??= ?? , a tab\t, \u00e9t\u00e9 \u2603 \\x41B \\0'


def run(path, *extra):
    return subprocess.run([sys.executable, TOOL, path, *extra], capture_output=True, text=True)


def main():
    compiler = sys.argv[1]
    problems = []
    with open(LINKS, encoding="utf-8") as f:
        real = json.load(f)
    result = run(LINKS)
    if result.returncode != 0:
        problems.append(f"the real links.json was refused: {result.stderr.strip()}")
    with tempfile.TemporaryDirectory() as tmp:
        for name, change, reason in BROKEN:
            links = json.loads(json.dumps(real))
            change(links)
            path = os.path.join(tmp, "links.json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(links, f, indent=1)
            out = os.path.join(tmp, "out.cpp")
            result = run(path, "--out", out)
            if result.returncode != 1 or f"{path}: {reason}" not in result.stderr:
                problems.append(f"{name}: expected exit 1 and '{path}: {reason}', "
                                f"found exit {result.returncode} and '{result.stderr.strip()}'")
            if os.path.exists(out):
                problems.append(f"{name}: a refused table still wrote {out}")
                os.remove(out)

        # What is not a data file of its size is refused before it is read.
        pipe = os.path.join(tmp, "pipe.json")
        os.mkfifo(pipe)
        big = os.path.join(tmp, "big.json")
        with open(big, "w") as f:
            f.truncate(2 << 30)
        for name, path, reason in (("a pipe", pipe, "not a regular file"), ("/dev/zero", "/dev/zero", "not a regular file"),
                                   ("a file of 2 GB", big, "2147483648 bytes, larger than a data file may be")):
            try:
                result = subprocess.run([sys.executable, TOOL, path], capture_output=True, text=True, timeout=20)
            except subprocess.TimeoutExpired:
                problems.append(f"{name}: the tool did not end")
                continue
            if result.returncode != 1 or f"{path}: {reason}" not in result.stderr:
                problems.append(f"{name}: expected exit 1 and '{path}: {reason}', "
                                f"found exit {result.returncode} and '{result.stderr.strip()}'")

        links = json.loads(json.dumps(real))
        links["about"] = AWKWARD_ABOUT
        path = os.path.join(tmp, "awkward.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(links, f, indent=1, ensure_ascii=False)
        out = os.path.join(tmp, "StoreLinksData.cpp")
        result = run(path, "--out", out)
        if result.returncode != 0:
            problems.append(f"awkward about text was refused: {result.stderr.strip()}")
        else:
            main_cpp = os.path.join(tmp, "main.cpp")
            with open(main_cpp, "w") as f:
                f.write('#include <cstdio>\nnamespace burger { extern const char* const storeLinksJson; }\n'
                        'int main() { std::fputs(burger::storeLinksJson, stdout); }\n')
            program = os.path.join(tmp, "print_links")
            build = subprocess.run([compiler, "-std=c++20", "-Wall", "-Wextra", "-Wpedantic", "-Werror",
                                    out, main_cpp, "-o", program], capture_output=True, text=True)
            if build.returncode != 0:
                problems.append(f"the embedded links do not compile: {build.stderr.strip()}")
            else:
                printed = subprocess.run([program], capture_output=True).stdout
                with open(path, "rb") as f:
                    if printed != f.read():
                        problems.append("the embedded text differs from the file's")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
