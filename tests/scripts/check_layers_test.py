#!/usr/bin/env python3
"""The layer check passes on the tree as it is and fails on each include
planted in a copy of it that points up a layer, sideways or at <windows.h>
outside the backend, in the code or in a layer's tests, naming the file and
what it includes; and, over what the build says each layer's test program
links, refuses each library above the program's layer, naming both."""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHECK = ROOT / "scripts" / "check_layers.py"
LAYER_FOLDERS = ["base", "conversion", "resources", "toolkit", "elements", "app", "tests"]

# Where an include is planted, what it includes, and whether the check must
# refuse it.
PLANTED = [
    ("conversion/radix.h", '#include "elements/runtime/data.h"', True),
    ("conversion/calculation.cpp", '#include "base/exception.h"', True),
    ("base/cp1251.h", '#include "toolkit/toolkit.h"', True),
    ("toolkit/toolkit.h", '#include "elements/runtime/data.h"', True),
    ("toolkit/toolkit.h", '#include "toolkit/win32/handles.h"', True),
    ("toolkit/memory/memory_toolkit.h", '#include "toolkit/win32/handles.h"', True),
    ("toolkit/win32/control.h", '#include "elements/kinds/win.h"', True),
    ("elements/runtime/link.h", '#include "elements/kinds/win.h"', True),
    ("elements/runtime/data.h", '#include "toolkit/memory/memory_toolkit.h"', True),
    ("elements/kinds/win.h", '#include "app/layout.h"', True),
    ("elements/kinds/win.h", "#include <windows.h>", True),
    ("app/scheme.h", '#include "app/win32/nothing.h"', True),
    ("app/scheme.h", '#include "toolkit/win32/win32_toolkit.h"', True),
    ("app/layout.h", '#include "tests/app/scheme_fixture.h"', True),
    ("tests/toolkit/layout_scale_test.cpp", '#include "elements/kinds/win.h"', True),
    ("tests/elements/kinds/advert_test.cpp", '#include "app/web_addresses.h"', True),
    ("tests/conversion/radix_test.cpp", '#include "tests/base/system_code_page.h"', True),
    ("tests/toolkit/win32/keyboard_test.cpp", '#include "tests/app/scheme_fixture.h"', True),
    ("tests/conversion/reference/radix_reference.h", '#include "toolkit/toolkit.h"', True),
    # Down a layer, and within one: allowed.
    ("elements/kinds/win.h", '#include "conversion/radix.h"', False),
    ("app/scheme.h", '#include "base/cp1251.h"', False),
    ("toolkit/win32/control.h", '#include "resources/resource_names.h"', False),
    ("tests/elements/runtime/data_link_test.cpp", '#include "tests/conversion/real_text_table.h"', False),
    ("tests/elements/kinds/any_ten_test.cpp", '#include "toolkit/memory/memory_toolkit.h"', False),
    ("tests/app/win32/soak_test.cpp", '#include "tests/toolkit/win32/message_sequence.h"', False),
    ("tests/base/cp1251_test.cpp", '#include "tests/support/utf8.h"', False),
]


# What a test program links, as the build writes it, and whether the check
# must refuse it.
LINKS = [
    ("oltero_toolkit_tests toolkit oltero_memory_toolkit=toolkit/memory", False),
    ("oltero_app_tests app oltero_app=app oltero_memory_toolkit=toolkit/memory", False),
    ("oltero_app_win32_tests app/win32 oltero_app=app oltero_win32_toolkit=toolkit/win32", False),
    ("oltero_base_tests base", False),
    ("oltero_conversion_tests conversion oltero_base=base", True),
    ("oltero_toolkit_tests toolkit oltero_element_kinds=elements/kinds", True),
    ("oltero_element_kinds_tests elements/kinds oltero_memory_toolkit=toolkit/memory oltero_app=app", True),
    ("oltero_element_runtime_tests elements/runtime oltero_win32_toolkit=toolkit/win32", True),
    ("oltero_win32_toolkit_tests toolkit/win32 oltero_app=app", True),
    ("oltero_misplaced_tests misc oltero_base=base", True),
]


def run_check(root):
    return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


def run_link_check(line):
    with tempfile.TemporaryDirectory() as folder:
        links = Path(folder) / "links.txt"
        links.write_text(line + "\n", encoding="utf-8")
        return subprocess.run([sys.executable, str(CHECK), "--test-program-links", str(links)],
                              capture_output=True, text=True)


def main():
    failures = []
    clean = run_check(ROOT)
    if clean.returncode != 0:
        failures.append(f"the tree itself fails the check:\n{clean.stdout}")
    for file, include, refused in PLANTED:
        with tempfile.TemporaryDirectory() as copy:
            for folder in LAYER_FOLDERS:
                shutil.copytree(ROOT / folder, Path(copy) / folder)
            planted = Path(copy) / file
            planted.write_text(include + "\n" + planted.read_text(encoding="utf-8"), encoding="utf-8")
            result = run_check(copy)
            what = f"{include} planted in {file}"
            if refused and (result.returncode != 1 or f"{file}:1:" not in result.stdout):
                failures.append(f"{what}: not refused (exit {result.returncode}):\n{result.stdout}")
            if not refused and result.returncode != 0:
                failures.append(f"{what}: refused:\n{result.stdout}")
    for line, refused in LINKS:
        result = run_link_check(line)
        program = line.split()[0]
        if refused and (result.returncode != 1 or f"{program}: " not in result.stdout):
            failures.append(f"{line}: not refused (exit {result.returncode}):\n{result.stdout}")
        if not refused and result.returncode != 0:
            failures.append(f"{line}: refused:\n{result.stdout}")
    for failure in failures:
        print(failure)
    print(f"{len(PLANTED) + len(LINKS) + 1 - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
