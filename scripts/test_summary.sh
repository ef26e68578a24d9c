# shellcheck shell=bash
# Reading the summary that scripts/test.sh ends with, for the scripts that
# run it and report on its runs (soak_tests.sh, planted_faults.sh).

# summary_failures LOG: what the test command's summary in LOG names as
# failed, one line each: "STAGE: TEST (Failed)" (or "(Timeout)" and the
# like) for a test of CTest, "STAGE: failing case: SUITE.NAME" for a test
# case inside one, and the like for a build or the fuzz smoke.
summary_failures() {
  awk '/^==== Summary ====$/ { summary = 1; next }
       summary && /^[a-z]+: FAILED$/ { stage = $1; next }
       summary && /^[a-z]+: passed$/ { stage = ""; next }
       summary && stage != "" && /^  / { sub(/^ +/, ""); print stage " " $0 }' "$1"
}
