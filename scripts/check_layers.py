#!/usr/bin/env python3
"""Checks that every include of the program's code points down its layers.

The program's folders are its layers. A file may include the headers of its
own layer and of the layers below it, and nothing above: the engine knows
nothing of windows, the toolkit's interface nothing of the elements, the
elements nothing of the application. <windows.h> is for the Win32 backend and
the entry point alone. The tests of a layer, in tests/LAYER/ and its folders,
may include what the layer may, the tests' own headers of those layers and
the helpers that every test program shares (tests/support/), and the
in-memory backend wherever they may see the toolkit.

    python3 scripts/check_layers.py [ROOT]

checks the tree at ROOT (the checkout by default), prints one line for each
include that points up or sideways, and exits 1 if there is any.

    python3 scripts/check_layers.py --test-program-links FILE

checks instead what each layer's test program links, from FILE as the build
writes it: one line a program, "PROGRAM LAYER LIBRARY=FOLDER ...", each
library the program links with the folder its code is in. It prints one
line for each library above the program's layer, and exits 1 if there is any.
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

# What the tests of a layer may include beyond what the layer itself may: the
# resources' tests read the texts as Windows-1251 and check the addresses in
# them against those the application is configured with.
TEST_EXTRAS = {"resources": ["base", "app"]}

# The helpers of every test program, which any test may include.
SHARED_TEST_FOLDER = "tests/support"

# The layers that may include the window system's header.
WINDOWS_LAYERS = {"toolkit/win32", "app/win32"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(path: str):
    """The layer whose folder holds `path` directly; None outside them."""
    folder = path.rsplit("/", 1)[0] if "/" in path else ""
    return folder if folder in LAYERS else None


def test_layer_of(path: str):
    """The layer whose tests hold `path` (tests/LAYER/... of the deepest
    such LAYER); None for a path outside them."""
    for layer in sorted(LAYERS, key=len, reverse=True):
        if path.startswith(f"tests/{layer}/"):
            return layer
    return None


def seen_by_tests(layer: str):
    """The layers whose code the tests of `layer` may use."""
    allowed = {layer, *LAYERS[layer], *TEST_EXTRAS.get(layer, [])}
    # The in-memory backend stands in for the window system wherever the
    # toolkit's interface is seen.
    if "toolkit" in allowed:
        allowed.add("toolkit/memory")
    return allowed


def test_violations(root: Path):
    """Every include in the tests of a layer that leaves what they may see."""
    tests = root / "tests"
    if not tests.is_dir():
        return
    for source in sorted(tests.rglob("*")):
        name = source.relative_to(root).as_posix()
        layer = test_layer_of(name)
        if layer is None or not source.name.endswith((".h", ".cpp")) or not source.is_file():
            continue
        allowed = seen_by_tests(layer)
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or match.group(1) == "<":
                continue
            target = match.group(2)
            if target.startswith(SHARED_TEST_FOLDER + "/"):
                continue
            target_layer = test_layer_of(target) if target.startswith("tests/") else layer_of(target)
            if target_layer is None:
                yield f"{name}:{number}: \"{target}\" is in no layer"
            elif target_layer not in allowed:
                yield f"{name}:{number}: \"{target}\" is in {target_layer}/, which the tests of {layer}/ may not use"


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


def link_violations(lines):
    """Every library that a layer's test program links above its layer."""
    for line in lines:
        if not line.strip():
            continue
        program, layer, *libraries = line.split()
        if layer not in LAYERS:
            yield f"{program}: its layer {layer}/ is no layer"
            continue
        allowed = seen_by_tests(layer)
        for library in libraries:
            name, folder = library.split("=", 1)
            if folder not in allowed:
                yield f"{program}: links {name}, of {folder}/, which the tests of {layer}/ may not use"


def main(argv):
    if len(argv) == 3 and argv[1] == "--test-program-links":
        found = list(link_violations(Path(argv[2]).read_text(encoding="utf-8").splitlines()))
        for line in found:
            print(line)
        if found:
            print(f"layers: {len(found)} library(ies) above a test program's layer")
            return 1
        print("layers: every test program links its layer and those below it")
        return 0
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent
    found = list(violations(root)) + list(test_violations(root))
    for line in found:
        print(line)
    if found:
        print(f"layers: {len(found)} include(s) pointing up or sideways")
        return 1
    print("layers: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
