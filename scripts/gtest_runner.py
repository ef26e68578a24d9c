#!/usr/bin/env python3
"""Runs one GoogleTest program, or one part of its cases, as one test of CTest.

    gtest_runner.py --case-timeout SECONDS --results FILE [--part K/N]
                    [--total-timeout SECONDS] -- COMMAND...

COMMAND is the program with its arguments, after the emulator it runs under
(the Windows test programs run under wine through scripts/wine_launcher.sh):
one start of it runs every case, where a test of CTest for each case would
start the emulator and the program once a case. The program's output is
passed on as it comes. The runner follows it from "[ RUN      ] CASE" to
"[       OK ] CASE" or "[  FAILED  ] CASE" and gives each case SECONDS to
end (the time before the first case and after each one counts alike). When
the program ends inside a case (a crash) or a case outlasts its time (a
hang), the runner names that case as failed with the reason,

    [  FAILED  ] Suite.Case (crashed: exit code 5)
    [  FAILED  ] Suite.Case (hung: no end within 180 s)

ends the process tree it started (it runs in a session of its own) and
starts the program once more for the cases not yet run, so that one crash
hides no other case's result. A start that runs no case ends the run.

With --part K/N the runner runs the K-th of N parts of the cases, as
GoogleTest's sharding deals them out (case i of those the filter chooses
goes to part i mod N); the parts run side by side as tests of their own.
After a crash or a hang there the program lists its cases
(--gtest_list_tests), and the runner names the rest of its part exactly.

FILE receives one line a case once the run is over, "passed CASE" or
"failed CASE (REASON)", and "failed PROGRAM (REASON)" for a fault outside
every case (the program ends before its first case, or after its cases
with a code other than 0, or cases were never run); scripts/test.sh counts
and names the cases from these files. The exit code is 0 when every case
passed and the program ended well, 1 otherwise, 2 for a bad command line.
"""

import argparse
import os
import re
import selectors
import signal
import subprocess
import sys
import time

RUN = re.compile(r"^\[ RUN      \] (\S+)")
# A failed case of a parameterised test ends "CASE, where GetParam() = ...".
END = re.compile(r"^\[(       OK |  FAILED  |  SKIPPED )\] ([^\s,]+)")
RUNNING = re.compile(r"^\[==========\] Running (\d+) tests?")
FILTER_FLAG = "--gtest_filter="

# How long the process tree has to end after SIGTERM before SIGKILL, and how
# long output may still come once the program itself has ended.
TERM_GRACE_SECONDS = 15
DRAIN_SECONDS = 5


def exit_reason(code):
    """What ended a program, from Popen's return code."""
    if code < 0:
        return f"signal {-code}"
    return f"exit code {code}"


def combined_filter(original, excluded):
    """A --gtest_filter value choosing what ORIGINAL chooses without EXCLUDED."""
    if not excluded:
        return original
    positive, _, negative = (original or "*").partition("-")
    negatives = [pattern for pattern in negative.split(":") if pattern] + list(excluded)
    return f"{positive or '*'}-{':'.join(negatives)}"


def without_sharding(env):
    """ENV without GoogleTest's sharding variables, which would deal the
    cases named out anew."""
    return {name: value for name, value in env.items()
            if name not in ("GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX")}


def parse_list(output):
    """The case names that --gtest_list_tests prints, in their order."""
    names, suite = [], None
    for line in output.splitlines():
        line = line.rstrip("\r")
        if not line.strip():
            continue
        text = line.split("  #", 1)[0].strip()
        if line[0] != " ":
            suite = text
        elif suite is not None and not (suite + text).startswith("DISABLED_") and ".DISABLED_" not in suite + text:
            # GoogleTest deals out only the cases it would run.
            names.append(suite + text)
    return names


class Start:
    """One start of the program: its output, and the cases it ran."""

    def __init__(self, command, env, case_timeout, deadline):
        self.case_timeout = case_timeout
        self.deadline = deadline
        self.current = None      # the case between its RUN line and its end
        self.last_ended = None   # the last case that ended
        self.ended = []          # (case, passed) in the order they ended
        self.announced = None    # N of "Running N tests"
        self.hang = None         # what outlasted its time, when one did
        self.process = subprocess.Popen(
            command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT, start_new_session=True)

    def line(self, text):
        """Follows one line of output; True when a case began or ended on it."""
        text = text.rstrip("\r")
        started = RUN.match(text)
        if started:
            self.current = started.group(1)
            return True
        ended = END.match(text)
        if ended and ended.group(2) == self.current:
            self.ended.append((self.current, ended.group(1) != "  FAILED  "))
            self.last_ended, self.current = self.current, None
            return True
        running = RUNNING.match(text)
        if running and self.announced is None:
            self.announced = int(running.group(1))
        return False

    def run(self):
        """Passes the output on until the program ends or something hangs."""
        out = sys.stdout.buffer
        selector = selectors.DefaultSelector()
        selector.register(self.process.stdout, selectors.EVENT_READ)
        pending = b""
        last_progress = time.monotonic()
        drain_until = None
        while True:
            now = time.monotonic()
            if drain_until is None and self.process.poll() is not None:
                drain_until = now + DRAIN_SECONDS
            if drain_until is not None:
                # Output that the program's own processes may still write.
                if now >= drain_until:
                    break
                limit = drain_until
            else:
                limit, what = last_progress + self.case_timeout, "case"
                if self.deadline is not None and self.deadline < limit:
                    limit, what = self.deadline, "run"
                if now >= limit:
                    self.hang = what
                    self.kill()
                    break
            if not selector.select(timeout=min(limit - now, 1.0)):
                continue
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                break
            out.write(chunk)
            out.flush()
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for raw in lines:
                if self.line(raw.decode("utf-8", "replace")):
                    last_progress = time.monotonic()
        if pending:
            self.line(pending.decode("utf-8", "replace"))
            out.write(b"\n")
            out.flush()
        selector.close()
        self.process.stdout.close()
        return self.process.wait()

    def kill(self):
        """Ends the process tree of this start: SIGTERM, then SIGKILL."""
        for sig, wait in ((signal.SIGTERM, TERM_GRACE_SECONDS), (signal.SIGKILL, TERM_GRACE_SECONDS)):
            try:
                os.killpg(self.process.pid, sig)
            except ProcessLookupError:
                return
            try:
                self.process.wait(timeout=wait)
                # What the program's processes left in the session goes too.
                os.killpg(self.process.pid, signal.SIGKILL)
                return
            except subprocess.TimeoutExpired:
                continue
            except ProcessLookupError:
                return


class Runner:
    """The run of one program, or of one part of it, start after start."""

    def __init__(self, args):
        self.args = args
        self.command = args.command
        self.program = os.path.basename(next(
            (word for word in self.command if not word.startswith("-") and
             os.path.splitext(word)[1].lower() == ".exe"), self.command[0]))
        self.filter = None
        for word in self.command:
            if word.startswith(FILTER_FLAG):
                self.filter = word[len(FILTER_FLAG):]
        self.results = []   # (case, reason or None)
        self.done = set()
        self.part_cases = None  # the part's cases, once listed
        self.deadline = (time.monotonic() + args.total_timeout) if args.total_timeout else None

    def say(self, text):
        """A line of the runner's own, among the program's."""
        sys.stdout.write(f"{text}\n")
        sys.stdout.flush()

    def fail(self, name, reason):
        """Records and names the case (or the program) NAME as failed for REASON."""
        self.say(f"[  FAILED  ] {name} ({reason})")
        self.results.append((name, reason))
        self.done.add(name)

    def command_with(self, filter_value):
        """The command with FILTER_VALUE as its only --gtest_filter (none for None)."""
        command = [word for word in self.command if not word.startswith(FILTER_FLAG)]
        if filter_value is not None:
            command.append(FILTER_FLAG + filter_value)
        return command

    def listed_part(self):
        """The cases of this part, as the program lists them; None if it fails to."""
        listing = subprocess.Popen(
            self.command_with(self.filter) + ["--gtest_list_tests"], env=without_sharding(os.environ),
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, start_new_session=True)
        try:
            output, _ = listing.communicate(timeout=self.args.case_timeout)
        except subprocess.TimeoutExpired:
            os.killpg(listing.pid, signal.SIGKILL)
            listing.communicate()
            return None
        if listing.returncode != 0:
            return None
        index, parts = self.args.part
        cases = parse_list(output.decode("utf-8", "replace"))
        return [case for number, case in enumerate(cases) if number % parts == index]

    def next_command(self):
        """The command for the cases not yet run, or None when none is left."""
        if not self.args.part:
            return self.command_with(combined_filter(self.filter, sorted(self.done)))
        if self.part_cases is None:
            self.part_cases = self.listed_part()
            if self.part_cases is None:
                self.fail(self.program, "could not list its cases to run the rest of its part")
                return None
        # The rest of the part, named, and run without sharding (run): dealt
        # out anew, the cases left would fall into other parts.
        rest = [case for case in self.part_cases if case not in self.done]
        return self.command_with(":".join(rest)) if rest else None

    def run(self):
        """Runs every case, in as many starts as crashes and hangs ask for."""
        global current_start
        env = dict(os.environ)
        if self.args.part:
            index, parts = self.args.part
            env["GTEST_TOTAL_SHARDS"], env["GTEST_SHARD_INDEX"] = str(parts), str(index)
        command = self.command_with(self.filter)
        announced = None  # the cases of the first start
        while command:
            start = Start(command, env, self.args.case_timeout, self.deadline)
            current_start = start
            code = start.run()
            current_start = None
            if announced is None:
                announced = start.announced
            for case, passed in start.ended:
                self.results.append((case, None if passed else "Failed"))
                self.done.add(case)
            ended_all = start.announced is not None and len(start.ended) >= start.announced
            if start.hang:
                what = (f"no end within {self.args.case_timeout:g} s" if start.hang == "case"
                        else f"the run's {self.args.total_timeout:g} s were over")
                if not start.current:
                    where = f"after {start.last_ended}" if start.last_ended else "before its first case"
                    self.fail(self.program, f"hung {where}: {what}")
                    break
                self.fail(start.current, f"hung: {what}")
                if start.hang == "run":
                    break
            elif start.current:
                self.fail(start.current, f"crashed: {exit_reason(code)}")
            elif start.announced is None:
                self.fail(self.program, f"ran no GoogleTest cases and ended with {exit_reason(code)}")
                break
            elif ended_all:
                if code != 0 and all(passed for _, passed in start.ended):
                    self.fail(self.program, f"ended with {exit_reason(code)} after its cases passed")
                break
            elif not start.ended:
                self.fail(self.program, f"ended before its first case with {exit_reason(code)}")
                break
            else:
                self.say(f"gtest_runner: {self.program} ended with {exit_reason(code)} between cases,"
                         f" after {start.last_ended}")
            command = self.next_command()
            if self.args.part:
                env = without_sharding(env)
            if command:
                self.say(f"gtest_runner: starting {self.program} once more for the cases not yet run")
        if announced is not None:
            count = len([case for case, _ in self.results if case != self.program])
            if count < announced:
                self.fail(self.program, f"{announced - count} of its {announced} cases were not run")
        return self.report()

    def report(self):
        """Writes the results file and the summary lines; the exit code."""
        failed = [(case, reason) for case, reason in self.results if reason]
        lines = [f"failed {case} ({reason})" if reason else f"passed {case}" for case, reason in self.results]
        os.makedirs(os.path.dirname(os.path.abspath(self.args.results)), exist_ok=True)
        partial = self.args.results + ".partial"
        with open(partial, "w", encoding="utf-8") as results:
            results.write("".join(line + "\n" for line in lines))
        os.replace(partial, self.args.results)
        self.say(f"gtest_runner: {len(self.results) - len(failed)} passed, {len(failed)} failed")
        for case, reason in failed:
            self.say(f"gtest_runner: failed {case} ({reason})")
        return 1 if failed else 0


# The start running now, which a signal ends with the runner.
current_start = None


def end_on_signal(number, _frame):
    if current_start is not None:
        current_start.kill()
    sys.exit(128 + number)


def part(text):
    match = re.fullmatch(r"(\d+)/(\d+)", text)
    if not match or not 1 <= int(match.group(1)) <= int(match.group(2)):
        raise argparse.ArgumentTypeError(f"not K/N with 1 <= K <= N: {text}")
    return int(match.group(1)) - 1, int(match.group(2))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--case-timeout", type=float, required=True)
    parser.add_argument("--total-timeout", type=float)
    parser.add_argument("--results", required=True)
    parser.add_argument("--part", type=part)
    parser.add_argument("command", nargs="+")
    args = parser.parse_args()
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, end_on_signal)
    try:
        os.remove(args.results)
    except FileNotFoundError:
        pass
    return Runner(args).run()


if __name__ == "__main__":
    sys.exit(main())
