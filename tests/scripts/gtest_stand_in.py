#!/usr/bin/env python3
"""A stand-in for a GoogleTest program, for tests/scripts/gtest_runner_test.py.

Its cases and what each does come from STAND_IN_PLAN, "CASE=BEHAVIOUR" with
";" between them, in the order they run:
    pass         passes
    fail         fails, as a failed assertion does
    crash:N      ends the program with exit code N in the middle of the case
    hang         starts a process that sleeps (its id in STAND_IN_LOG) and
                 sleeps itself, in the middle of the case
    quit:N       ends the program with exit code N just after the case passed
STAND_IN_START is what it does as it starts: "run" (the default), "crash:N"
(ends with N after GoogleTest's first lines, before the first case), "hang" (sleeps before any line), "silent:N"
(ends with N having printed nothing of GoogleTest's) or "end:N" (runs the
cases and then ends with N whatever they did). It honours --gtest_filter,
--gtest_list_tests and GoogleTest's sharding variables as GoogleTest does,
and adds a line for each start to STAND_IN_LOG: "start FILTER SHARD" or
"list FILTER".
"""

import fnmatch
import os
import subprocess
import sys
import time


def chosen(name, filter_value):
    positive, _, negative = filter_value.partition("-")
    def matches(patterns):
        return any(fnmatch.fnmatchcase(name, pattern) for pattern in patterns.split(":") if pattern)
    return matches(positive or "*") and not matches(negative)


def log(line):
    with open(os.environ["STAND_IN_LOG"], "a", encoding="utf-8") as file:
        file.write(line + "\n")


def say(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def main():
    plan = [entry.split("=", 1) for entry in os.environ["STAND_IN_PLAN"].split(";")]
    filter_value = "*"
    listing = False
    for argument in sys.argv[1:]:
        if argument.startswith("--gtest_filter="):
            filter_value = argument[len("--gtest_filter="):]
        elif argument == "--gtest_list_tests":
            listing = True
    cases = [(name, behaviour) for name, behaviour in plan if chosen(name, filter_value)]
    if listing:
        log(f"list {filter_value}")
        suite = None
        for name, _ in cases:
            case_suite, case = name.split(".", 1)
            if case_suite != suite:
                say(f"{case_suite}.")
                suite = case_suite
            say(f"  {case}")
        return 0
    shards = os.environ.get("GTEST_TOTAL_SHARDS")
    if shards:
        index = int(os.environ["GTEST_SHARD_INDEX"])
        cases = [case for number, case in enumerate(cases) if number % int(shards) == index]
    log(f"start {filter_value} {os.environ.get('GTEST_SHARD_INDEX', '-')}/{shards or '-'}")

    start = os.environ.get("STAND_IN_START", "run")
    if start == "hang":
        time.sleep(600)
    if start.startswith("silent:"):
        return int(start.split(":")[1])
    say("Running main() from the stand-in")
    say(f"[==========] Running {len(cases)} tests from 1 test suite.")
    if start.startswith("crash:"):
        return int(start.split(":")[1])
    failed = []
    for name, behaviour in cases:
        say(f"[ RUN      ] {name}")
        if behaviour.startswith("crash:"):
            say("wine: Unhandled page fault on read access")
            return int(behaviour.split(":")[1])
        if behaviour == "hang":
            sleeper = subprocess.Popen(["sleep", "600"])
            log(f"sleeper {sleeper.pid}")
            time.sleep(600)
        if behaviour == "fail":
            say("stand_in.cpp:12: Failure")
            # As GoogleTest names a failed case of a parameterised test.
            where = ", where GetParam() = 4" if "/" in name else ""
            say(f"[  FAILED  ] {name}{where} (3 ms)")
            failed.append(name)
        else:
            say(f"[       OK ] {name} (1 ms)")
        if behaviour.startswith("quit:"):
            return int(behaviour.split(":")[1])
    say(f"[==========] {len(cases)} tests from 1 test suite ran. (5 ms total)")
    say(f"[  PASSED  ] {len(cases) - len(failed)} tests.")
    if failed:
        say(f"[  FAILED  ] {len(failed)} tests, listed below:")
        for name in failed:
            say(f"[  FAILED  ] {name}")
    if start.startswith("end:"):
        return int(start.split(":")[1])
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
