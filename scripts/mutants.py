#!/usr/bin/env python3
"""Plants small faults at random into the portable code, one at a time, and
tells which of them the native tests let pass:

    python3 scripts/mutants.py [--count N] [--seed S] [--tests REGEX] FILE...

Not part of the test command. Each fault is one small change of a line of a
FILE (relative to the repository): an operator of comparison, arithmetic or
logic swapped for its neighbour, a whole-number constant moved by one, or a
statement removed. N of them (12 by default) are drawn from all the places
the FILEs offer, with the seed S, and each is planted alone into a scratch
clone of the commit checked out (build/mutants/clone, its native build
kept from run to run), built with the preset native and tried with its
CTest (only the tests matching REGEX, if given). The clone then gets the
file back.

Prints each fault as it is judged: "caught" (a test failed), "not built"
or "PASSED", which is a fault no test saw. A fault that passes is not yet a
gap: it may change nothing a user or a caller can see (an equivalent
change); each one must be read. Exits 0 whatever was found.
"""

import argparse
import os
import random
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLONE = os.path.join(ROOT, "build", "mutants", "clone")

# Each operator and what it becomes; the longer ones are matched first.
SWAPS = [
    ("<=", "<"), (">=", ">"), ("==", "!="), ("!=", "=="), ("&&", "||"), ("||", "&&"),
    ("<", "<="), (">", ">="), (" + ", " - "), (" - ", " + "), (" * ", " / "),
]
# Tokens an operator may not be part of.
NOT_OPERATOR = re.compile(r"<<|>>|->|<[A-Za-z_:]+>|#include")
NUMBER = re.compile(r"(?<![\w.])(\d+)(?![\w.])")


def code_part(line):
    """The line without its comment and with its string literals blanked, so
    that neither is mutated."""
    line = line.split("//", 1)[0]
    return re.sub(r'"(\\.|[^"\\])*"', lambda m: " " * len(m.group(0)), line)


def places(path):
    """Every fault the file offers: (line number, old line, new line, what)."""
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        lines = f.read().split("\n")
    found = []
    for number, line in enumerate(lines):
        code = code_part(line)
        stripped = code.strip()
        if not stripped or stripped.startswith(("#", "*", "/*")):
            continue
        taken = set()
        for old, new in SWAPS:
            for match in re.finditer(re.escape(old), code):
                start, end = match.span()
                if any(start < t_end and t_start < end for t_start, t_end in taken):
                    continue
                if any(m.start() <= start < m.end() for m in NOT_OPERATOR.finditer(code)):
                    continue
                taken.add((start, end))
                found.append((number, line, line[:start] + new + line[end:], f"{old.strip()} -> {new.strip()}"))
        for match in NUMBER.finditer(code):
            value = int(match.group(1))
            for moved in (value + 1, value - 1):
                if moved >= 0:
                    start, end = match.span()
                    found.append((number, line, line[:start] + str(moved) + line[end:], f"{value} -> {moved}"))
        if stripped.endswith(";") and not stripped.startswith(("return", "const", "static", "using")):
            found.append((number, line, "", "statement removed"))
    return found


def run(command, cwd, log):
    with open(log, "w") as out:
        return subprocess.run(command, cwd=cwd, stdout=out, stderr=subprocess.STDOUT).returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("files", nargs="+")
    parser.add_argument("--count", type=int, default=12)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--tests", default=None)
    args = parser.parse_args()

    candidates = [(path,) + place for path in args.files for place in places(path)]
    chosen = random.Random(args.seed).sample(candidates, min(args.count, len(candidates)))

    head = subprocess.run(["git", "rev-parse", "HEAD"], cwd=ROOT, capture_output=True, text=True,
                          check=True).stdout.strip()
    if not os.path.isdir(CLONE):
        os.makedirs(os.path.dirname(CLONE), exist_ok=True)
        subprocess.run(["git", "clone", "--quiet", "--no-checkout", ROOT, CLONE], check=True)
    subprocess.run(["git", "fetch", "--quiet", ROOT, head], cwd=CLONE, check=True)
    subprocess.run(["git", "checkout", "--quiet", "--force", head], cwd=CLONE, check=True)
    logs = os.path.join(os.path.dirname(CLONE), "logs")
    os.makedirs(logs, exist_ok=True)
    if run(["cmake", "--preset", "native"], CLONE, os.path.join(logs, "configure.log")) != 0:
        sys.exit("the clone does not configure: see " + os.path.join(logs, "configure.log"))
    jobs = str(len(os.sched_getaffinity(0)))
    ctest = ["ctest", "--preset", "native", "-j", jobs] + (["-R", args.tests] if args.tests else [])

    passed = 0
    for k, (path, number, old, new, what) in enumerate(chosen, 1):
        target = os.path.join(CLONE, path)
        with open(target, encoding="utf-8") as f:
            original = f.read()
        lines = original.split("\n")
        lines[number] = new
        with open(target, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        log = os.path.join(logs, f"mutant-{k}.log")
        try:
            if run(["cmake", "--build", "--preset", "native", "-j", jobs], CLONE, log) != 0:
                verdict = "not built"
            elif run(ctest, CLONE, log) != 0:
                verdict = "caught"
            else:
                verdict = "PASSED"
                passed += 1
        finally:
            with open(target, "w", encoding="utf-8") as f:
                f.write(original)
        print(f"{verdict:<9} {path}:{number + 1}: {what}\n          - {old.strip()}\n          + {new.strip()}",
              flush=True)
    print(f"mutants: {len(chosen)} planted, {passed} passed the native tests")


if __name__ == "__main__":
    main()
