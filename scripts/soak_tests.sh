#!/usr/bin/env bash
# scripts/soak_tests.sh RUNS PARALLEL: runs the test command (bash
# scripts/test.sh) RUNS times, PARALLEL at once, each in a fresh clone of the
# current commit (HEAD; changes not committed are not in it), and prints
# each run's result and time, then every test that failed, how often, and
# the first lines of each failure. The exit code is 0 when every run passed.
#
# OLTERO_SOAK_CPUS=LIST runs each test command under `taskset -c LIST`
# (for example 0,1: the machine of two cores that a CI runner may be).
# OLTERO_SOAK_DIR=DIR keeps the clones and the logs there (default: a new
# folder under /tmp); the clone of a run that passed is removed once it
# ends, that of a run that failed is kept with its build for a look.
#
# The clones share only the wine templates, which are never run and which
# two clones at once make once: each has its own build folder and wine
# prefixes, every display is a free one that Xvfb picks, and every
# temporary file is made with mktemp.
set -euo pipefail

runs=${1:-}
parallel=${2:-}
if ! [[ "$runs" =~ ^[1-9][0-9]*$ && "$parallel" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 RUNS PARALLEL   (OLTERO_SOAK_CPUS=LIST pins each run to those cores)" >&2
  exit 2
fi
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/scripts/test_runs.sh"
commit=$(git -C "$repo" rev-parse HEAD) || exit 1
if [ -n "$(git -C "$repo" status --porcelain --untracked-files=no)" ]; then
  echo "note: changes not committed are not soaked; the clones are of $commit" >&2
fi
pin=()
if [ -n "${OLTERO_SOAK_CPUS:-}" ]; then
  pin=(taskset -c "$OLTERO_SOAK_CPUS")
  "${pin[@]}" true || exit 2
fi
soak=${OLTERO_SOAK_DIR:-$(mktemp -d /tmp/oltero-soak.XXXXXX)}
mkdir -p "$soak" || exit 1
echo "Soaking $commit: $runs runs, $parallel at once${pin[*]:+, each under ${pin[*]}}, in $soak"

# run N: the test command in clone N; its output in run-N.log, its exit code
# and time in run-N.result.
run() {
  local clone=$soak/clone-$1 log=$soak/run-$1.log started=$SECONDS status=0
  if clone_commit "$repo" "$commit" "$clone" >"$log" 2>&1; then
    (cd "$clone" && "${pin[@]}" bash scripts/test.sh) >>"$log" 2>&1 || status=$?
  else
    status=1
  fi
  echo "$status $((SECONDS - started))" >"$soak/run-$1.result"
  if [ "$status" -eq 0 ]; then
    rm -rf "$clone"
  fi
}

running=0
for ((n = 1; n <= runs; n++)); do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run "$n" &
  running=$((running + 1))
done
wait

# failure_lines CLONE FAILURE: the first lines of what the test of CTest
# that summary_failures named in FAILURE ("STAGE: TEST (WHY)") wrote, from
# the first that says what failed; each stage of tests has the build folder
# of its name.
failure_lines() {
  local ctest_log=$1/build/${2%%: *}/Testing/Temporary/LastTest.log test=${2#*: }
  test=${test% (*)}
  if [ -e "$ctest_log" ]; then
    awk -v test="$test" '
      $0 ~ "^[0-9]+/[0-9]+ Testing: " && substr($0, index($0, ": ") + 2) == test { inside = 1; next }
      inside && /^<end of output>$/ { exit }
      inside { print }' "$ctest_log" |
      awk '!started && /Failure$|FAILED|[Ee]rror|[Cc]ould not|usage:|Expected|expected|wanted|Timeout/ { started = 1 }
           started { print; if (++shown == 20) exit }'
  fi
}

passed=0
declare -A count=()
declare -A where=()
for ((n = 1; n <= runs; n++)); do
  read -r status seconds <"$soak/run-$n.result"
  if [ "$status" -eq 0 ]; then
    echo "run $n: passed in $seconds s"
    passed=$((passed + 1))
    continue
  fi
  echo "run $n: FAILED (exit code $status) in $seconds s, log $soak/run-$n.log"
  while IFS= read -r test; do
    [ -n "$test" ] || continue
    count[$test]=$((${count[$test]:-0} + 1))
    where[$test]+=" $n"
  done < <(summary_failures "$soak/run-$n.log")
done

echo
echo "$passed of $runs runs passed"
for test in "${!count[@]}"; do
  echo
  echo "==== $test: failed in ${count[$test]} of $runs runs (run${where[$test]})"
  # A test case is shown with the test of CTest it failed in.
  [[ "$test" != *": failing case: "* ]] || continue
  for n in ${where[$test]}; do
    echo "---- run $n"
    lines=$(failure_lines "$soak/clone-$n" "$test" || true)
    if [ -z "$lines" ]; then
      lines=$(grep -B 2 -A 12 -m 1 -i 'fail\|error' "$soak/run-$n.log" || true)
    fi
    echo "$lines"
  done
done
[ "$passed" -eq "$runs" ]
