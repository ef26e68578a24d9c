#!/usr/bin/env python3
"""Every function the built program imports is in the table of those it
may use, and no row of the table is newer than Windows 7, the oldest
Windows the program runs on:

    windows_imports_test.py EXE TABLE     (TABLE: package/windows_imports.txt)

Names the DLL and the function of every import that is not in the table and
of every row that is newer, and exits non-zero if there is one. To show that
it can fail, it also checks the program against the table with the
program's first import taken out and with that import made a function of
Windows 8: each must fail, naming it.
"""

import sys

from pe_image import PeImage

WINDOWS = ["2000", "XP", "Vista", "7", "8", "8.1", "10", "11"]  # oldest first
OLDEST = "7"


def read_table(path):
    """{(DLL in lower case, function): (DLL, Windows, line)} of the table's
    rows, and the faults of the lines that are no row."""
    rows, faults = {}, []
    with open(path, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            fields = line.split("#", 1)[0].split()
            if not fields:
                continue
            if len(fields) != 3 or fields[2] not in WINDOWS:
                faults.append(f"{path}:{number}: not a row of DLL, function and one of {', '.join(WINDOWS)}: "
                              f"{line.strip()}")
                continue
            dll, function, windows = fields
            rows[(dll.lower(), function)] = (dll, windows, number)
    return rows, faults


def faults(imports, rows, table):
    found = [f"{dll} {function}: imported, but not in {table}: add it with the first Windows that has it"
             for dll, function in imports if (dll.lower(), function) not in rows]
    found += [f"{dll} {function}: in {table}:{number} as a function of Windows {windows}, newer than Windows "
              f"{OLDEST}: look it up at run time, with a fallback, instead of importing it"
              for (_, function), (dll, windows, number) in rows.items()
              if WINDOWS.index(windows) > WINDOWS.index(OLDEST)]
    return found


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    exe, table = sys.argv[1:]
    imports = PeImage(exe).imports()
    rows, problems = read_table(table)
    problems += faults(imports, rows, table)
    if imports:
        dll, function = imports[0]
        key = (dll.lower(), function)
        planted = [
            ("without it", {name: row for name, row in rows.items() if name != key}),
            ("with it as a function of Windows 8", {**rows, key: (dll, "8", 0)}),
        ]
        for what, planted_rows in planted:
            if not any(f"{dll} {function}:" in fault for fault in faults(imports, planted_rows, table)):
                problems.append(f"the check passes the table {what}: {dll} {function}")
    else:
        problems.append(f"{exe} imports nothing, as read")
    for problem in problems:
        print(problem)
    print(f"{len(imports)} functions imported, {len(problems)} faults")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
