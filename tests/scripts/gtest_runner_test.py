#!/usr/bin/env python3
"""The runner of the GoogleTest programs (scripts/gtest_runner.py) over a
stand-in program (gtest_stand_in.py) that passes, fails, crashes and hangs
in chosen cases: what it records of each case and of the program, what it
names in its output, how often it starts the program and with which
filter, that it ends what a hung case started, and its exit code."""

import os
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

HERE = Path(__file__).resolve().parent
RUNNER = HERE.parents[1] / "scripts" / "gtest_runner.py"
STAND_IN = HERE / "gtest_stand_in.py"
CASE_TIMEOUT = 3


@dataclass
class Case:
    name: str
    plan: str                      # STAND_IN_PLAN
    results: list                  # the lines of the results file
    starts: list                   # the stand-in's starts, "start FILTER SHARD" / "list FILTER"
    status: int                    # the runner's exit code
    start: str = "run"             # STAND_IN_START
    options: list = field(default_factory=list)     # the runner's, before "--"
    arguments: list = field(default_factory=list)   # the program's
    said: list = field(default_factory=list)        # lines of the runner's output


ABC = "A.One=pass;A.Two=pass;B.Three=pass"
CASES = [
    Case("every case passes in one start", ABC,
         ["passed A.One", "passed A.Two", "passed B.Three"], ["start * -/-"], 0),
    Case("a failed case is named and the rest run in the same start", "A.One=fail;A.Two=pass",
         ["failed A.One (Failed)", "passed A.Two"], ["start * -/-"], 1,
         said=["gtest_runner: failed A.One (Failed)"]),
    Case("a failed case of a parameterised test is named as one", "P/Param.Case/0=fail;P/Param.Case/1=pass",
         ["failed P/Param.Case/0 (Failed)", "passed P/Param.Case/1"], ["start * -/-"], 1),
    Case("a crash names its case and the cases after it run in one start more",
         "A.One=pass;A.Two=crash:5;B.Three=fail;B.Four=pass",
         ["passed A.One", "failed A.Two (crashed: exit code 5)", "failed B.Three (Failed)", "passed B.Four"],
         ["start * -/-", "start *-A.One:A.Two -/-"], 1,
         said=["[  FAILED  ] A.Two (crashed: exit code 5)"]),
    Case("two crashes, each named, and the program's own filter kept",
         "A.One=crash:3;A.Two=pass;B.Three=crash:4;X.Left=pass",
         ["failed A.One (crashed: exit code 3)", "passed A.Two", "failed B.Three (crashed: exit code 4)"],
         ["start -X.* -/-", "start *-X.*:A.One -/-", "start *-X.*:A.One:A.Two:B.Three -/-"], 1,
         arguments=["--gtest_filter=-X.*"]),
    Case("a hung case is named, its processes end and the cases after it run",
         "A.One=pass;A.Two=hang;B.Three=pass",
         ["passed A.One", f"failed A.Two (hung: no end within {CASE_TIMEOUT} s)", "passed B.Three"],
         ["start * -/-", "start *-A.One:A.Two -/-"], 1,
         said=[f"[  FAILED  ] A.Two (hung: no end within {CASE_TIMEOUT} s)"]),
    Case("a crash before the first case fails the program, started once", ABC,
         ["failed gtest_stand_in.py (ended before its first case with exit code 7)",
          "failed gtest_stand_in.py (3 of its 3 cases were not run)"], ["start * -/-"], 1,
         start="crash:7"),
    Case("a hang before the first case fails the program", ABC,
         [f"failed gtest_stand_in.py (hung before its first case: no end within {CASE_TIMEOUT} s)"],
         ["start * -/-"], 1, start="hang"),
    Case("a program that prints no GoogleTest header fails", ABC,
         ["failed gtest_stand_in.py (ran no GoogleTest cases and ended with exit code 0)"], ["start * -/-"], 1,
         start="silent:0"),
    Case("a code other than 0 after every case passed fails the program", ABC,
         ["passed A.One", "passed A.Two", "passed B.Three",
          "failed gtest_stand_in.py (ended with exit code 3 after its cases passed)"], ["start * -/-"], 1,
         start="end:3"),
    Case("a program that quits between cases is started again for the rest",
         "A.One=quit:0;A.Two=pass;B.Three=pass", ["passed A.One", "passed A.Two", "passed B.Three"],
         ["start * -/-", "start *-A.One -/-"], 0),
    Case("a part runs the cases GoogleTest deals it, in one start",
         "A.One=pass;A.Two=pass;B.Three=pass;B.Four=pass;C.Five=pass",
         ["passed A.Two", "passed C.Five"], ["start * 1/3"], 0, options=["--part", "2/3"]),
    Case("after a crash a part lists its cases and runs exactly the rest of them",
         "A.One=pass;B.Two=pass;A.Three=crash:5;C.Four=pass;B.Five=pass;C.Six=pass;C.Seven=fail;D.Eight=pass;"
         "D.Nine=pass;E.Ten=pass",
         ["failed A.Three (crashed: exit code 5)", "failed C.Seven (Failed)", "passed E.Ten"],
         ["start -B.* 1/3", "list -B.*", "start C.Seven:E.Ten -/-"], 1,
         options=["--part", "2/3"], arguments=["--gtest_filter=-B.*"]),
    Case("a run that outlasts its whole time names the case it was in and what was not run",
         "A.One=pass;A.Two=hang;B.Three=pass",
         ["passed A.One", "failed A.Two (hung: the run's 2 s were over)",
          "failed gtest_stand_in.py (1 of its 3 cases were not run)"],
         ["start * -/-"], 1, options=["--total-timeout", "2"]),
]


def pid_alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    # A child of the stand-in that its end left a zombie has ended too.
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8") as stat:
            return stat.read().split(") ", 1)[1][0] != "Z"
    except FileNotFoundError:
        return False


def check(case):
    with tempfile.TemporaryDirectory() as work:
        return check_in(case, Path(work))


def check_in(case, work):
    results = work / "results.txt"
    stand_in_log = work / "stand_in.log"
    env = dict(os.environ, STAND_IN_PLAN=case.plan, STAND_IN_START=case.start, STAND_IN_LOG=str(stand_in_log))
    env.pop("GTEST_TOTAL_SHARDS", None)
    env.pop("GTEST_SHARD_INDEX", None)
    command = [sys.executable, str(RUNNER), "--case-timeout", str(CASE_TIMEOUT), "--results", str(results),
               *case.options, "--", str(STAND_IN), *case.arguments]
    run = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                         timeout=120, check=False)
    problems = []
    seen = results.read_text(encoding="utf-8").splitlines() if results.exists() else ["(no results file)"]
    if seen != case.results:
        problems.append(f"results {seen}, wanted {case.results}")
    log = stand_in_log.read_text(encoding="utf-8").splitlines() if stand_in_log.exists() else []
    starts = [line for line in log if line.startswith(("start ", "list "))]
    if starts != case.starts:
        problems.append(f"starts {starts}, wanted {case.starts}")
    if run.returncode != case.status:
        problems.append(f"exit code {run.returncode}, wanted {case.status}")
    lines = run.stdout.splitlines()
    for wanted in case.said:
        if wanted not in lines:
            problems.append(f"said no line {wanted!r}")
    # The program's own output passed on.
    if case.start == "run" and "Running main() from the stand-in" not in lines:
        problems.append("passed on none of the program's output")
    for line in log:
        if line.startswith("sleeper "):
            pid = int(line.split()[1])
            deadline = time.monotonic() + 5
            while pid_alive(pid) and time.monotonic() < deadline:
                time.sleep(0.1)
            if pid_alive(pid):
                problems.append(f"left the hung case's process {pid} running")
                os.kill(pid, 9)
    if not problems:
        return ""
    return "".join([f"{case.name}:\n", *(f"  {problem}\n" for problem in problems), "  its output:\n",
                    *(f"    {line}\n" for line in lines)])


def main():
    # The cases run side by side: those of hangs mostly wait.
    with ThreadPoolExecutor(max_workers=len(CASES)) as pool:
        reports = list(pool.map(check, CASES))
    failed = 0
    for report in reports:
        if report:
            print(report, end="")
            failed += 1
    if failed:
        print(f"{failed} of {len(CASES)} cases failed")
        return 1
    print(f"all {len(CASES)} cases passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
