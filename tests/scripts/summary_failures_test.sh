#!/usr/bin/env bash
# What the soak and the planted faults read of the test command's summary
# (summary_failures): each failure under a failed stage, named with its
# stage, and nothing of a stage that passed. Sourced under the strictest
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

finish
