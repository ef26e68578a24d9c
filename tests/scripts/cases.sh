# shellcheck shell=bash
# What every test of the scripts begins and ends with, sourced first: a
# scratch folder, $work, removed as the test ends, after test_cleanup (which
# does nothing unless the test defines it anew, to end what it started); and
# the count of the cases that failed, $failures, which report adds to and
# finish tells.
work=$(mktemp -d)
test_cleanup() { :; }
trap 'test_cleanup; rm -rf "$work"' EXIT
failures=0

# report NAME PROBLEM...: the test's case NAME failed, once for all its
# PROBLEMs, counted in the test's failures; nothing when there is none.
report() {
  local name=$1
  shift
  if [ $# -ne 0 ]; then
    echo "FAILED: $name: $(printf '%s; ' "$@")"
    failures=$((failures + 1))
  fi
}

# finish: the test's last words: how many cases failed, ending the test with
# 1 if any did.
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
  fi
  echo "every case passed"
}
