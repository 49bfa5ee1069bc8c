#!/usr/bin/env python3
"""Every link of the README and of docs/, and every file or folder of the repository they
name, exists: a page that sends a newcomer to a file that moved is caught here.

Checked: markdown links and images to files (not web addresses), and every path in
backticks or in a command block that starts at one of the repository's top folders.
Placeholders (`sceneN`, `<step>`, `NAME`, `FILE`, `DIR`) are skipped and a `*` must match
something. What the build makes (build/, build-web/, build-asan/) is not in a clone."""
import glob
import os
import re
import sys

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FOLDERS = ("src", "tests", "assets", "tools", "scripts", "bench", "docs", ".ci")
PATH = re.compile(r"(?<![\w./-])((?:%s)/[\w./*<>-]*)" % "|".join(re.escape(f) for f in FOLDERS))
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
PLACEHOLDER = re.compile(r"<|sceneN|NAME|FILE|DIR|\bN\b")


def pages():
    yield os.path.join(TOP, "README.md")
    yield os.path.join(TOP, "bench", "README.md")
    yield from sorted(glob.glob(os.path.join(TOP, "docs", "**", "*.md"), recursive=True))


def exists(path):
    path = path.rstrip(".,;:")
    if "*" in path:
        return bool(glob.glob(os.path.join(TOP, path)))
    return os.path.exists(os.path.join(TOP, path))


def problems():
    found = []
    for page in pages():
        where = os.path.relpath(page, TOP)
        text = open(page, encoding="utf-8").read()
        for n, line in enumerate(text.splitlines(), 1):
            for target in LINK.findall(line):
                if re.match(r"[a-z]+:", target) or target.startswith("#"):
                    continue
                target = target.split("#")[0]
                if not os.path.exists(os.path.join(os.path.dirname(page), target)):
                    found.append(f"{where}:{n}: the link to {target} leads nowhere")
            for path in PATH.findall(line):
                if PLACEHOLDER.search(path):
                    continue
                if not exists(path):
                    found.append(f"{where}:{n}: names {path.rstrip('.,;:')}, which is not in the repository")
    return found


def main():
    found = problems()
    for line in found:
        print(line)
    if not any(True for _ in pages()):
        print("no pages found")
        return 1
    print(f"{len(list(pages()))} pages checked, {len(found)} broken links or paths")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
