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
# Before any run, each fault's diff must apply to the clone; those that do
# not are named, and nothing runs.
#
# scripts/planted_faults.sh --check: only checks, at once and in the work
# tree as it is (no clone, nothing changed), that every fault's diff
# applies to the code, or is planted in it already, naming each that does
# neither; the exit code is 0 when none is named. A native test runs it.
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

# unplantable TREE FAULT...: names each FAULT whose diff applies to the
# work tree TREE neither as it is nor in reverse (as it does when the fault
# is planted there), with git's word on it; fails when it names any.
unplantable() {
  local tree=$1 fault why named=0
  shift
  for fault in "$@"; do
    if ! why=$(git -C "$tree" apply --check "$faults_dir/$fault.diff" 2>&1) &&
      ! git -C "$tree" apply --check --reverse "$faults_dir/$fault.diff" 2>/dev/null; then
      echo "$fault: the diff no longer applies to the code; mend scripts/planted_faults/$fault.diff:"
      echo "  ${why//$'\n'/$'\n'  }"
      named=$((named + 1))
    fi
  done
  [ "$named" -eq 0 ]
}

if [ "${1:-}" = --check ]; then
  unplantable "$repo" "${available[@]}" || exit 1
  echo "every one of the ${#available[@]} planted faults' diffs applies to the code"
  exit
fi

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
if ! unplantable "$clone" "${faults[@]}" >&2; then
  echo "Nothing was run; the clone: $clone" >&2
  exit 1
fi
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
  git -C "$clone" apply "$faults_dir/$fault.diff"
  run_tests "$fault"
  mapfile -t caught_by < <(summary_failures "$work/$fault.log")
  # What the fuzz smoke found is kept among the regressions of the clone;
  # with the fault it goes.
  git -C "$clone" checkout -q -- .
  git -C "$clone" clean -fdq
  read -r timeouts others < <(printf '%s\n' "${caught_by[@]}" | failure_kinds)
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
