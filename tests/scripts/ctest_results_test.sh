#!/usr/bin/env bash
# What the test command makes of a run of CTest (scripts/ctest_results.sh):
# the tests and cases it names as failed, with their reasons, and the count,
# in which each case of the runner's results stands in the place of its
# test of CTest; from stand-in CTest logs and results. Sourced under the
# strictest settings a caller may use.
set -euo pipefail
# shellcheck source=../../scripts/ctest_results.sh disable=SC1091
source "$(dirname "$0")/../../scripts/ctest_results.sh"
source "$(dirname "$0")/cases.sh"

# The CTest log of a run of seven tests: two GoogleTest programs through the
# runner (one passed, one failed), a part of a program that CTest ended
# (no results), a part whose runner failed with no case failed, an
# end-to-end part whose cases GoogleTest named, and two script tests, one
# failed. $1 is CTest's last count line.
write_log() {
  cat <<EOF
 1/7 Test #1: oltero_base_tests ......   Passed    0.46 sec
[ RUN      ] Fault.Crashes
[  FAILED  ] Fault.Crashes (crashed: exit code 5)
[  FAILED  ] Calc.Adds (3 ms)
[  FAILED  ] Calc.Adds
[ RUN      ] E2e.Picture
[  FAILED  ] E2e.Picture (120 ms)
[  FAILED  ] E2e.Scaled/Dpi.Fits/1, where GetParam() = 144
[  FAILED  ] 2 tests, listed below:
[  FAILED  ] E2e.Picture
$1

The following tests FAILED:
	  2 - oltero_conversion_tests (Failed)
	  3 - oltero_win32_toolkit_tests_2_of_8 (Timeout)
	  4 - oltero_win32_toolkit_tests_3_of_8 (Failed)
	  5 - e2e_all_1_of_6 (Failed)
	  7 - ShellScripts.EveryScript (Failed)
Errors while running CTest
EOF
}

# case_ NAME COUNT_LINE WANTED_COUNT WANTED_FAILURES [no-results]: with
# CTest's count line COUNT_LINE, ctest_count gives WANTED_COUNT and
# ctest_failures the lines WANTED_FAILURES ("|" between lines); with
# no-results the runner left none.
case_() {
  local cases=$work/$1/cases wanted seen problems=()
  mkdir -p "$cases"
  write_log "$2" >"$work/$1/log"
  if [ "${5:-}" = no-results ]; then
    rmdir "$cases"
  else
    write_results "$cases"
  fi
  seen=$(ctest_count "$work/$1/log" "$cases")
  if [ "$seen" != "$3" ]; then
    problems+=("count $seen, wanted $3")
  fi
  wanted=$(tr '|' '\n' <<<"$4")
  seen=$(ctest_failures "$work/$1/log" "$cases")
  if [ "$seen" != "$wanted" ]; then
    problems+=("failures $(tr '\n' '|' <<<"$seen"), wanted $4")
  fi
  report "$1" "${problems[@]}"
}

# write_results CASES: the runner's results of three of the tests.
write_results() {
  local cases=$1
  printf '%s\n' 'passed Base.One' 'passed Base.Two' 'passed Base.Three' >"$cases/oltero_base_tests.txt"
  printf '%s\n' 'passed Calc.Subtracts' 'failed Fault.Crashes (crashed: exit code 5)' 'failed Calc.Adds (Failed)' \
    >"$cases/oltero_conversion_tests.txt"
  printf '%s\n' 'passed Window.Shows' >"$cases/oltero_win32_toolkit_tests_3_of_8.txt"
}

all_failures='oltero_conversion_tests (Failed)|oltero_win32_toolkit_tests_2_of_8 (Timeout)'
all_failures+='|oltero_win32_toolkit_tests_3_of_8 (Failed)|e2e_all_1_of_6 (Failed)|ShellScripts.EveryScript (Failed)'
all_failures+='|  failing case: Fault.Crashes (crashed: exit code 5)|  failing case: Calc.Adds (Failed)'
all_failures+='|  failing case: E2e.Picture|  failing case: E2e.Scaled/Dpi.Fits/1'
# Of the seven tests, three are counted by their cases: 3 passed; 1 passed
# and 2 failed; 1 passed and, with no case failed, one failure for the test.
case_ counted '28% tests passed, 5 tests failed out of 7' '6 12' "$all_failures"
case_ not-counted 'Errors while running CTest' '' "$all_failures"
# Without results every test counts once, and the cases are named from
# GoogleTest's lines alone.
case_ no-results '28% tests passed, 5 tests failed out of 7' '5 7' \
  "${all_failures%%|  failing case:*}|  failing case: Calc.Adds|  failing case: E2e.Picture|  failing case: E2e.Scaled/Dpi.Fits/1|  failing case: Fault.Crashes" \
  no-results

finish
