#!/usr/bin/env python3
"""Checks that every include of the program's code points down its layers.

The program's folders are its layers. A file may include the headers of its
own layer and of the layers below it, and nothing above: the engine knows
nothing of windows, the toolkit's interface nothing of the elements, the
elements nothing of the application. <windows.h> is for the Win32 backend and
the entry point alone.

    python3 scripts/check_layers.py [ROOT]

checks the tree at ROOT (the checkout by default), prints one line for each
include that points up or sideways, and exits 1 if there is any.
"""

import re
import sys
from pathlib import Path

# Each layer: the folder that holds it (its files directly in it, not those
# of a deeper layer listed here) and the layers its files may include.
LAYERS = {
    "base": [],
    "conversion": [],
    "resources": [],
    "toolkit": ["base"],
    "toolkit/memory": ["toolkit", "base"],
    "toolkit/win32": ["toolkit", "base", "resources"],
    "elements/runtime": ["toolkit", "conversion", "base"],
    "elements/kinds": ["elements/runtime", "toolkit", "conversion", "base"],
    "app": ["elements/kinds", "elements/runtime", "toolkit", "conversion", "base", "resources"],
    "app/win32": ["app", "elements/kinds", "elements/runtime", "toolkit", "toolkit/win32",
                  "conversion", "base", "resources"],
}

# The layers that may include the window system's header.
WINDOWS_LAYERS = {"toolkit/win32", "app/win32"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(path: str):
    """The layer whose folder holds `path` directly; None outside them."""
    folder = path.rsplit("/", 1)[0] if "/" in path else ""
    return folder if folder in LAYERS else None


def violations(root: Path):
    """Every include in the layers' sources that leaves what its layer may see."""
    for layer, below in LAYERS.items():
        folder = root / layer
        if not folder.is_dir():
            continue
        allowed = {layer, *below}
        for source in sorted(folder.iterdir()):
            if not source.name.endswith((".h", ".cpp", ".h.in")) or not source.is_file():
                continue
            name = f"{layer}/{source.name}"
            for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                bracket, target = match.groups()
                if bracket == "<":
                    if target.lower() == "windows.h" and layer not in WINDOWS_LAYERS:
                        yield f"{name}:{number}: <windows.h> outside the Win32 backend and the entry point"
                    continue
                target_layer = layer_of(target)
                if target_layer is None:
                    yield f"{name}:{number}: \"{target}\" is in no layer"
                elif target_layer not in allowed:
                    yield f"{name}:{number}: \"{target}\" is in {target_layer}/, which {layer}/ may not use"


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent
    found = list(violations(root))
    for line in found:
        print(line)
    if found:
        print(f"layers: {len(found)} include(s) pointing up or sideways")
        return 1
    print("layers: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
