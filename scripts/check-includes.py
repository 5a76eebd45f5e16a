#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Holds every source of src/ to the direction of the layers, from the
bottom: the core includes only the core, and its operating-system layer
(core/os) only itself; the CSV library and the release history only the core
and themselves; the command line those and itself; the platform layer
(util) only the core and itself; the windows (ui) everything but the command
line. Nothing includes upwards, nothing includes the tests, and the core,
the CSV library, the release history and the command line include no Qt.
No two files include each other, directly or through others, and no two
folders of the core do.

An include "X" is looked for as the compiler does: beside the file, under src/
and in the folders the libraries publish (src/csv); one not found is taken as
under src/ (the generated core/Version.h). Prints each include that goes the
wrong way and each loop of includes; exits with 1 when there is one.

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
    "ui": {"core", "csv", "history", "ui", "util"},
    "util": {"core", "util"},
}
# Folders of the core held to a narrower set than the core as a whole.
CORE_FOLDERS_ALLOWED = {"os": {"os"}}
WITHOUT_QT = {"core", "csv", "history", "cli"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def layer_of(path, root):
    parts = path.relative_to(root).parts
    if parts[0] == "tests":
        return "tests"
    if parts[0] == "src" and len(parts) > 1:
        return parts[1]
    return parts[0]


def core_folder_of(path, root):
    parts = path.relative_to(root).parts
    return parts[2] if len(parts) > 3 and parts[:2] == ("src", "core") else None


def loops(graph):
    """Each loop of the graph once, as the nodes around it, from the least."""
    found, state = set(), {}

    def visit(node, path):
        state[node] = "open"
        path.append(node)
        for target in graph.get(node, ()):
            if state.get(target) == "open":
                loop = path[path.index(target):]
                start = loop.index(min(loop))
                found.add(tuple(loop[start:] + loop[:start]))
            elif target not in state:
                visit(target, path)
        path.pop()
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [])
    return sorted(found)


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
    graph = {}
    folders = {}  # core folder -> the core folders it includes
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
            resolved = resolve(source, target, root)
            graph.setdefault(source.resolve(), []).append(resolved.resolve())
            to = layer_of(resolved, root)
            if to not in ALLOWED[layer]:
                problems.append(f"{shown}: includes \"{target}\" of {to}; {layer} may include only "
                                + ", ".join(sorted(ALLOWED[layer])))
            folder, toFolder = core_folder_of(source, root), core_folder_of(resolved, root)
            if folder and toFolder and folder != toFolder and to == "core":
                folders.setdefault(folder, set()).add(toFolder)
            if folder in CORE_FOLDERS_ALLOWED and to == "core" and toFolder not in CORE_FOLDERS_ALLOWED[folder]:
                problems.append(f"{shown}: includes \"{target}\" of core/{toFolder}; core/{folder} may include only "
                                + ", ".join("core/" + f for f in sorted(CORE_FOLDERS_ALLOWED[folder])))
    problems += [f"include loop: {' -> '.join(str(p.relative_to(root)) for p in loop + (loop[0],))}"
                 for loop in loops(graph)]
    problems += [f"folder loop in the core: {' -> '.join('core/' + f for f in loop + (loop[0],))}"
                 for loop in loops(folders)]
    for problem in problems:
        print(problem)
    if problems:
        print("check-includes: the includes above go against the direction of the layers")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
