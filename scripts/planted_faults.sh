#!/usr/bin/env bash
# scripts/planted_faults.sh [FAULT...]: shows that the test command catches
# faults. Each fault of scripts/planted_faults/ (FAULT.diff, a change of the
# code; all of them unless some are named) is planted in turn into a
# scratch clone of the current commit (HEAD; changes not committed are not
# in it), the test command (bash scripts/test.sh) runs there, and the fault
# is taken out again. First the command runs on the clean clone, which must
# pass; it builds everything, so that each fault then costs an incremental
# build.
#
# Prints for each fault whether the command failed, what its summary named
# as failed and how long the run took, and at the end one line a fault. The
# exit code is 0 when every fault was caught, none by time-outs alone.
# OLTERO_PLANT_DIR=DIR keeps the clone and the logs of every run there
# (default: a new folder under /tmp, removed when every fault was caught).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/scripts/test_runs.sh"
faults_dir=$repo/scripts/planted_faults
commit=$(git -C "$repo" rev-parse HEAD)

available=()
for diff in "$faults_dir"/*.diff; do
  name=${diff##*/}
  available+=("${name%.diff}")
done
faults=("$@")
if [ ${#faults[@]} -eq 0 ]; then
  faults=("${available[@]}")
fi
for fault in "${faults[@]}"; do
  if [ ! -f "$faults_dir/$fault.diff" ]; then
    echo "no planted fault $fault; scripts/planted_faults/ has: ${available[*]}" >&2
    exit 2
  fi
done

work=${OLTERO_PLANT_DIR:-$(mktemp -d /tmp/oltero-faults.XXXXXX)}
clone=$work/clone
mkdir -p "$work"
clone_commit "$repo" "$commit" "$clone"
echo "Planting ${#faults[@]} faults one at a time into a clone of $commit in $clone"

# run_tests NAME: the test command in the clone, its output in NAME.log;
# sets run_status and run_seconds.
run_tests() {
  local started=$SECONDS
  run_status=0
  (cd "$clone" && bash scripts/test.sh) >"$work/$1.log" 2>&1 || run_status=$?
  run_seconds=$((SECONDS - started))
}

run_tests clean
if [ "$run_status" -ne 0 ]; then
  echo "The test command fails on the clean clone (exit code $run_status) in $run_seconds s:" >&2
  summary_failures "$work/clean.log" | sed 's/^/  /' >&2
  echo "its log: $work/clean.log" >&2
  exit 1
fi
echo "clean: passed in $run_seconds s"

uncaught=0
results=()
for fault in "${faults[@]}"; do
  if ! git -C "$clone" apply "$faults_dir/$fault.diff"; then
    echo "$fault: no longer applies to the code; mend scripts/planted_faults/$fault.diff" >&2
    results+=("$fault: NOT PLANTED, the diff does not apply")
    uncaught=$((uncaught + 1))
    continue
  fi
  run_tests "$fault"
  mapfile -t caught_by < <(summary_failures "$work/$fault.log")
  # What the fuzz smoke found is kept among the regressions of the clone;
  # with the fault it goes.
  git -C "$clone" checkout -q -- .
  git -C "$clone" clean -fdq
  timeouts=$(printf '%s\n' "${caught_by[@]}" | timed_out_failures)
  others=$(printf '%s\n' "${caught_by[@]}" | failures_beyond_time_outs)
  echo
  if [ "$run_status" -eq 0 ]; then
    verdict="NOT CAUGHT"
    uncaught=$((uncaught + 1))
  elif [ "$others" -eq 0 ]; then
    verdict="caught only by a time-out"
    uncaught=$((uncaught + 1))
  else
    verdict="caught"
  fi
  echo "== $fault: $verdict (exit code $run_status) in $run_seconds s; log $work/$fault.log"
  printf '   %s\n' "${caught_by[@]}"
  if [ "$timeouts" -ne 0 ]; then
    echo "   ($timeouts of them by a time-out)"
  fi
  results+=("$fault: $verdict in $run_seconds s, ${#caught_by[@]} failures named, first: ${caught_by[0]:-none}")
done

echo
echo "==== Planted faults"
printf '%s\n' "${results[@]}"
if [ "$uncaught" -ne 0 ]; then
  echo "$uncaught of ${#faults[@]} faults not caught; the clone and the logs: $work"
  exit 1
fi
echo "every one of the ${#faults[@]} faults caught"
if [ -z "${OLTERO_PLANT_DIR:-}" ]; then
  rm -rf "$work"
fi
