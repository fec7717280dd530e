#!/usr/bin/env python3
"""Checks that the subsystem folders under src/ stand on their floors.

A folder may include a folder on a lower floor; on its own floor only where no circle forms.
Prints every include that reaches up a floor and every circle of folders, and exits 1 if there
is either, so CTest fails the build's check.
"""
import os
import re
import sys

FLOORS = {
    "app": 6,
    "mainwindow": 5,
    "barcodegen": 4, "panels": 4, "qrcontent": 4, "datasources": 4, "export": 4, "output": 4,
    "imagetools": 4,
    "canvas": 3, "barcodepanel": 3, "labelpage": 3, "progress": 3,
    "model": 2, "symbology": 2,
    "platform": 1,
}
INCLUDE = re.compile(r'\s*#\s*include\s+"([A-Za-z_]+)/')


def folder_includes(src):
    """{folder: {included folder: first 'file:line' that includes it}}"""
    graph = {}
    for top in sorted(os.listdir(src)):
        base = os.path.join(src, top)
        if not os.path.isdir(base):
            continue
        edges = graph.setdefault(top, {})
        for dirpath, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m and m.group(1) != top and os.path.isdir(os.path.join(src, m.group(1))):
                            edges.setdefault(m.group(1), f"{os.path.relpath(path, src)}:{number}")
    return graph


def circles(graph):
    """Strongly connected components of more than one folder (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in graph.get(v, {}):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    graph = folder_includes(src)
    faults = []
    for folder in sorted(graph):
        if folder not in FLOORS:
            faults.append(f"{folder}: a folder with no floor; give it one in {os.path.basename(__file__)}")
            continue
        for used, where in sorted(graph[folder].items()):
            if used in FLOORS and FLOORS[used] > FLOORS[folder]:
                faults.append(f"{folder} (floor {FLOORS[folder]}) includes {used} (floor {FLOORS[used]}) at {where}")
    for part in circles(graph):
        faults.append("a circle of folders: " + " -> ".join(part))
    for fault in faults:
        print(fault)
    print(f"{len(graph)} folders, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
