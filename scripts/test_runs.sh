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

# failure_kinds: "TIMED_OUT OTHERS", how many of the failures that
# summary_failures gave (on stdin) are time-outs, CTest's of a test
# ("(Timeout)") and the runner's of a case ("(hung: ...)"), and how many
# show a fault without a time-out. A test of CTest that ran a GoogleTest
# program fails with "(Failed)" when only a case of it hung, so in a stage
# that names failing cases, a test's "(Failed)" counts only through the
# cases named; in one that names none, by itself.
failure_kinds() {
  awk '{ stage = substr($0, 1, index($0, ": ") - 1) }
       /: failing case: / { named_cases[stage] = 1 }
       !NF { next }
       /\(Timeout\)$|\(hung[ :]/ { timed_out++; next }
       /: failing case: / { others++; next }
       / \(Failed\)$/ { failed_tests[stage]++; next }
       { others++ }
       END {
         for (stage in failed_tests) if (!(stage in named_cases)) others += failed_tests[stage]
         print timed_out + 0, others + 0
       }'
}
