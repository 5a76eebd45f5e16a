#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Holds every source of src/ to the direction of the layers: the core
includes only the core; the CSV library and the release history only the core
and themselves; the command line neither the windows (ui) nor the platform
layer (util); nothing includes the tests; and the core, the CSV library, the
release history and the command line include no Qt.

An include "X" is looked for as the compiler does: beside the file, under src/
and in the folders the libraries publish (src/csv); one not found is taken as
under src/ (the generated core/Version.h). Prints each include that goes the
wrong way; exits with 1 when there is one.

  scripts/check-includes.py [ROOT]
"""
import pathlib
import re
import sys

ALLOWED = {
    "core": {"core"},
    "csv": {"core", "csv"},
    "history": {"core", "history"},
    "cli": {"core", "csv", "history", "cli"},
    "ui": {"core", "csv", "history", "cli", "ui", "util"},
    "util": {"core", "csv", "history", "cli", "ui", "util"},
}
WITHOUT_QT = {"core", "csv", "history", "cli"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def layer_of(path, root):
    parts = path.relative_to(root).parts
    if parts[0] == "tests":
        return "tests"
    if parts[0] == "src" and len(parts) > 1:
        return parts[1]
    return parts[0]


def resolve(source, target, root):
    for folder in (source.parent, root / "src", root / "src" / "csv"):
        candidate = (folder / target).resolve()
        if candidate.is_file():
            return candidate
    if (root / "tests" / target).is_file():
        return root / "tests" / target
    return root / "src" / target


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    problems = []
    for source in sorted((root / "src").rglob("*")):
        if source.suffix not in (".cpp", ".h") or not source.is_file():
            continue
        layer = layer_of(source, root)
        if layer not in ALLOWED:
            continue
        shown = source.relative_to(root)
        for bracket, target in INCLUDE.findall(source.read_text(encoding="utf-8", errors="replace")):
            if bracket == "<":
                if layer in WITHOUT_QT and re.match(r"Q[A-Za-z]*(/|$)", target):
                    problems.append(f"{shown}: includes <{target}>: {layer} is built without Qt")
                continue
            to = layer_of(resolve(source, target, root), root)
            if to not in ALLOWED[layer]:
                problems.append(f"{shown}: includes \"{target}\" of {to}; {layer} may include only "
                                + ", ".join(sorted(ALLOWED[layer])))
    for problem in problems:
        print(problem)
    if problems:
        print("check-includes: the includes above go against the direction of the layers")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
