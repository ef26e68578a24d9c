#!/usr/bin/env bash
# What the soak and the planted faults read of the test command's summary
# (summary_failures): each failure under a failed stage, named with its
# stage, and nothing of a stage that passed; and which of those failures
# the planted faults count as time-outs. Sourced under the strictest
# settings a caller may use.
set -euo pipefail
# shellcheck source=../../scripts/test_runs.sh disable=SC1091
source "$(dirname "$0")/../../scripts/test_runs.sh"

source "$(dirname "$0")/cases.sh"

# case_ NAME SUMMARY WANTED: the summary lines SUMMARY (after the output of
# the stages) give the failures WANTED, one a line ("|" between lines).
case_() {
  local log=$work/$1.log wanted seen
  {
    echo '==== Windows tests under wine: the 32-bit program (build/windows32) ===='
    echo 'windows32 (the 32-bit program): FAILED'  # an earlier line that looks like the summary's
    echo '  not this'
    echo
    echo '==== Summary ===='
    tr '|' '\n' <<<"$2"
  } >"$log"
  wanted=$(tr '|' '\n' <<<"$3")
  seen=$(summary_failures "$log")
  if [ "$seen" != "$wanted" ]; then
    echo "$1: wanted"
    printf '%s\n' "$wanted" | sed 's/^/    /'
    echo "  saw"
    printf '%s\n' "$seen" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
}

case_ everything-passed \
  'native (the portable code, natively): passed|fuzz (the fuzz targets): passed|windows (the 64-bit program): passed|windows32 (the 32-bit program): passed|tests: 1045 passed, 0 failed' \
  ''
case_ a-test-of-the-32-bit-program \
  'native (the portable code, natively): passed|windows32 (the 32-bit program): FAILED|  InstructionSet.TheProgramHasNoMmxOrSseInstruction (Failed)|tests: 1044 passed, 1 failed' \
  'windows32: InstructionSet.TheProgramHasNoMmxOrSseInstruction (Failed)'
case_ a-test-and-its-cases-then-a-stage-that-passed \
  'windows (the 64-bit program): FAILED|  Calculate.Table (Timeout)|  failing case: Calculate.Table|windows32 (the 32-bit program): passed|tests: 1044 passed, 1 failed' \
  'windows: Calculate.Table (Timeout)|windows: failing case: Calculate.Table'
case_ cases-that-failed-crashed-and-hung-in-one-program \
  'windows (the 64-bit program): FAILED|  oltero_win32_toolkit_tests_3_of_8 (Failed)|    failing case: ControlsTest.Tab (Failed)|    failing case: ErrorBoxTest.Fault (crashed: exit code 5)|    failing case: KeyboardTest.Keys (hung: no end within 180 s)|tests: 1060 passed, 3 failed' \
  'windows: oltero_win32_toolkit_tests_3_of_8 (Failed)|windows: failing case: ControlsTest.Tab (Failed)|windows: failing case: ErrorBoxTest.Fault (crashed: exit code 5)|windows: failing case: KeyboardTest.Keys (hung: no end within 180 s)'
case_ two-stages-failed \
  'native (the portable code, natively): FAILED|  the build failed|fuzz (the fuzz targets): FAILED|  radix failed (log: build/fuzz/radix.log):|  1 failures|tests: 0 passed, 2 failed' \
  'native: the build failed|fuzz: radix failed (log: build/fuzz/radix.log):|fuzz: 1 failures'

# time_outs_case NAME FAILURES TIMED_OUT OTHERS: of the failures FAILURES
# ("|" between them, as summary_failures gives them), TIMED_OUT are
# time-outs and OTHERS show the fault otherwise.
time_outs_case() {
  local seen
  seen=$(tr '|' '\n' <<<"$2" | failure_kinds)
  if [ "$seen" != "$3 $4" ]; then
    report "$1" "$seen time-outs and others, wanted $3 $4"
  fi
}

time_outs_case a-hung-case-alone \
  'windows: oltero_app_tests (Failed)|windows: failing case: Calc.Adds (hung: no end within 120 s)' 1 0
time_outs_case a-hung-case-and-a-failed-one \
  'windows: oltero_app_tests (Failed)|windows: failing case: Calc.Adds (hung: no end within 120 s)|windows: failing case: Calc.Divides (crashed: exit code 148)' 1 1
time_outs_case a-test-of-ctest-timed-out-beside-a-script-test-that-failed \
  'windows: oltero_app_tests (Timeout)|native: ShellScripts.Every (Failed)' 1 1
time_outs_case a-script-test-beside-a-hung-case-in-another-stage \
  'native: ShellScripts.Every (Failed)|windows: oltero_app_tests (Failed)|windows: failing case: Calc.Adds (hung: no end within 120 s)' 1 1
time_outs_case a-build-and-the-fuzz-smoke \
  'native: the build failed|fuzz: radix failed (log: build/fuzz/radix.log):' 0 2

finish
