# shellcheck shell=bash
# What the test command (scripts/test.sh) makes of one run of CTest: what
# failed in it and how many tests it counts. A GoogleTest program runs as
# one test of CTest (scripts/gtest_runner.py), which leaves the result of
# each of its cases in CASES/TEST.txt, "passed CASE" or "failed CASE
# (REASON)" a line: there each case counts as a test, in the place of the
# one of CTest. Sourced; it runs nothing as it is sourced.

# ctest_failures LOG CASES: what failed in the run of CTest whose output is
# LOG, one line each: every test of CTest that failed, with CTest's reason
# ("Name (Failed)", "(Timeout)"...), then indented under them every case
# that failed, with its reason ("  failing case: Suite.Name (crashed: exit
# code 5)"): from the runner's results, and from GoogleTest's own lines in
# LOG for a test that left none (an end-to-end part, a runner that CTest
# ended).
ctest_failures() {
  local log=$1 cases=$2 results test_case
  ctest_failed_tests "$log"
  for results in "$cases"/*.txt; do
    if [ -e "$results" ]; then
      sed -n 's/^failed /  failing case: /p' "$results"
    fi
  done
  { grep -oE '^\[  FAILED  \] [^ ,]+\.[^ ,]+' "$log" || true; } | sed 's/^\[  FAILED  \] //' | sort -u |
    while IFS= read -r test_case; do
      if ! grep -qsF -- "failed $test_case (" "$cases"/*.txt; then
        echo "  failing case: $test_case"
      fi
    done
}

# ctest_failed_tests LOG: every test of CTest that failed in the run whose
# output is LOG, with CTest's reason: "12 - Name (Failed)" under "The
# following tests FAILED:" gives "Name (Failed)".
ctest_failed_tests() {
  awk '/^The following tests FAILED:$/ { listed = 1; next }
       listed && /^[[:space:]]+[0-9]+ - / { sub(/^[[:space:]]+[0-9]+ - /, ""); print; next }
       { listed = 0 }' "$1"
}

# ctest_count LOG CASES: "FAILED TOTAL", the tests of the run of CTest whose
# output is LOG that failed and all of them, each case of the runner's
# results counted in the place of its test of CTest; nothing when CTest
# counted no tests.
ctest_count() {
  local log=$1 cases=$2 failed=0 total=0 results test test_failed case_passed case_failed failed_tests
  read -r failed total < <(sed -nE 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+)$/\1 \2/p' "$log" |
    tail -n 1) || return 0
  failed_tests=$(ctest_failed_tests "$log" | sed 's/ ([^()]*)$//')
  for results in "$cases"/*.txt; do
    [ -e "$results" ] || continue
    test=${results##*/}
    test=${test%.txt}
    test_failed=0
    if grep -qFx -- "$test" <<<"$failed_tests"; then
      test_failed=1
    fi
    case_passed=$(grep -c '^passed ' "$results" || true)
    case_failed=$(grep -c '^failed ' "$results" || true)
    # A test of CTest that failed with no case failed counts as one failure.
    [ "$case_failed" -ge "$test_failed" ] || case_failed=$test_failed
    total=$((total - 1 + case_passed + case_failed))
    failed=$((failed - test_failed + case_failed))
  done
  echo "$failed $total"
}
