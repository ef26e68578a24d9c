# shellcheck shell=bash
# What the scripts that run the test command in clones of a commit and
# report on its runs share (soak_tests.sh, planted_faults.sh): making a
# clone and reading the summary that scripts/test.sh ends with.

# clone_commit REPO COMMIT DIR: DIR becomes a fresh clone of REPO with
# COMMIT checked out.
clone_commit() {
  rm -rf "$3" &&
    git clone -q --no-checkout "$1" "$3" &&
    git -C "$3" checkout -q --detach "$2"
}

# summary_failures LOG: what the test command's summary in LOG names as
# failed, one line each: "STAGE: TEST (Failed)" (or "(Timeout)" and the
# like) for a test of CTest, "STAGE: failing case: SUITE.NAME (Failed)" (or
# "(crashed: exit code 5)", "(hung: ...)") for a test case inside one, and
# the like for a build or the fuzz smoke. The summary
# has a line "STAGE (WHAT IT TESTS): FAILED" or "...: passed" for each
# stage, the failures of a failed one indented under it.
summary_failures() {
  awk '/^==== Summary ====$/ { summary = 1; next }
       summary && /^[a-z0-9]+ \(.*\): (FAILED|passed)$/ { stage = /FAILED$/ ? $1 : ""; next }
       summary && stage != "" && /^  / { sub(/^ +/, ""); print stage ": " $0 }' "$1"
}
