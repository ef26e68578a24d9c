#!/usr/bin/env bash
# Builds everything and runs every test: natively with AddressSanitizer and
# UndefinedBehaviorSanitizer (preset native) and then a short run of every
# fuzz target (scripts/fuzz.sh), beside the two Windows builds, each with
# its tests under wine on a virtual display of its own: the 64-bit program
# (preset windows) and the 32-bit one (preset windows32). Every stage runs
# even if another fails. The last lines name every test that failed, stage
# by stage (a stage of Windows tests is named after the preset of its
# program), and end with "tests: N passed, M failed"; the exit code is 0
# only when nothing failed.
#
# A run stopped midway (Ctrl+C, a time-out, a closed terminal) ends every
# process it started, wine's servers and displays among them; whatever a
# run killed outright left is ended by the next run as it starts. A run
# started while another goes in the same folder says so and waits for it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine_session.sh
source scripts/run_processes.sh
source scripts/presets.sh
source scripts/ctest_results.sh

run_id="scripts/test.sh in $PWD"
logs=build/test-logs
failures=$logs/failures
jobs=$(nproc)
# The Windows tests mostly wait for wine (a process, a window, a box to come
# and go) and keep few processors busy: each Windows stage runs twice as
# many at once.
windows_test_jobs=$((2 * jobs))

stage() {
  echo
  echo "==== $* ===="
}

# failed STAGE WHAT: notes a failure of the stage STAGE for the summary.
failed() {
  echo "$1: $2" >>"$failures"
}

# tests PRESET JOBS: runs the tests of PRESET, JOBS at once, and notes, for
# the stage of that name, each one that failed, with the names of the test
# cases that failed in it and their reasons, and the count of tests, in
# which each case of a GoogleTest program counts as one
# (scripts/ctest_results.sh).
tests() {
  local log=$logs/$1.ctest.log status=0 cases=build/$1/tests/cases line
  rm -rf "$cases"
  ctest --preset "$1" --parallel "$2" 2>&1 | tee "$log" || status=$?
  ctest_failures "$log" "$cases" | while IFS= read -r line; do failed "$1" "$line"; done
  ctest_count "$log" "$cases" >"$logs/$1.count"
  if [ "$status" -ne 0 ] && [ ! -s "$logs/$1.count" ]; then
    failed "$1" "ctest ended with exit code $status before it counted the tests"
  fi
  return "$status"
}

native() {
  stage "Native build (build/native)"
  if ! { cmake --preset native && cmake --build --preset native --parallel "$jobs"; }; then
    failed native "the build failed"
    return 1
  fi
  stage "Native tests (build/native)"
  tests native "$jobs"
}

# windows PRESET: the Windows build of PRESET and its tests, the stage of
# that name.
windows() {
  stage "Windows build: $(program_of "$1") (build/$1)"
  if ! { cmake --preset "$1" && cmake --build --preset "$1" --parallel "$jobs"; }; then
    failed "$1" "the build failed"
    return 1
  fi
  stage "Windows tests under wine: $(program_of "$1") (build/$1)"
  # The tests that show no windows share the build's own test prefix, its
  # display and its server; those that show windows make their own
  # (scripts/wine_launcher.sh).
  trap wine_session_end EXIT
  export OLTERO_WINE_TESTS_PREFIX=tests-$1
  if ! { wine_prefix "$OLTERO_WINE_TESTS_PREFIX" base && virtual_display && wine_server; }; then
    failed "$1" "the shared test prefix, its display or its server could not be made"
    return 1
  fi
  tests "$1" "$windows_test_jobs"
}

fuzz() {
  stage "Fuzz smoke: every fuzz target for a few seconds (build/fuzz)"
  if ! bash scripts/fuzz.sh 5 2>&1 | tee "$logs/fuzz.log"; then
    # "TARGET failed (log: LOG):" and the inputs it kept, the first five
    # of them, and "fuzz: N execs, M failures".
    { grep -E '^[a-z]+ failed \(log: |^  fuzz/regressions/|^fuzz: ' "$logs/fuzz.log" || true; } |
      awk '!/^  fuzz\/regressions\// || ++inputs <= 5' | sed 's/^fuzz: //' |
      while IFS= read -r line; do failed fuzz "$line"; done
    grep -qE '^fuzz: ' "$logs/fuzz.log" || failed fuzz "scripts/fuzz.sh ended before its summary"
    return 1
  fi
}

# run_stage NAME: runs the stage NAME in a shell of its own, under the
# settings of this script, says how long it took, and notes the stage as
# failed if it failed without saying what.
run_stage() {
  local started=$SECONDS status=0
  bash "$0" --stage "$1" || status=$?
  echo "($1: $((SECONDS - started)) s)"
  if [ "$status" -ne 0 ] && ! grep -q "^$1: " "$failures"; then
    failed "$1" "the stage ended with exit code $status"
  fi
  return "$status"
}

# The summary: every failure, stage by stage, and the count of tests. A
# stage that failed with no test counted failed (a build, the fuzz smoke)
# counts as one test failed.
summary() {
  local passed=0 failed_count=0 stage stage_failed stage_total
  stage "Summary"
  for stage in "${test_stages[@]}"; do
    stage_failed=0 stage_total=0
    if [ -s "$logs/$stage.count" ]; then
      read -r stage_failed stage_total <"$logs/$stage.count"
    fi
    passed=$((passed + stage_total - stage_failed))
    if grep -q "^$stage: " "$failures"; then
      echo "$stage ($(program_of "$stage")): FAILED"
      sed -n "s/^$stage: /  /p" "$failures"
      failed_count=$((failed_count + (stage_failed > 0 ? stage_failed : 1)))
    else
      echo "$stage ($(program_of "$stage")): passed"
    fi
  done
  echo "tests: $passed passed, $failed_count failed"
  [ ! -s "$failures" ]
}

# One stage, as run_stage runs it, by its kind (scripts/presets.sh).
if [ "${1:-}" = --stage ]; then
  case $(kind_of "$2") in
    native) native ;;
    fuzz) fuzz ;;
    windows) windows "$2" ;;
    *)
      echo "$0: no stage $2" >&2
      exit 2
      ;;
  esac
  exit
fi

# One run at a time in this folder, a second waiting for the first; what
# an earlier run stopped midway left goes first.
begin_run "$run_id" build/test.lock
bash scripts/deps.sh
mkdir -p "$logs"
rm -f "$logs"/*
: >"$failures"
# The prefixes of the tests that show windows, which an interrupted run
# left.
rm -rf "$OLTERO_WINE_DIR/isolated"

# On any end the run's processes go, the wine servers and displays of its
# stages among them; a signal ends the run at once, since the script only
# waits for its stages in the background.
trap 'status=$?; trap - EXIT; end_marked_processes "$run_id"; exit "$status"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# The Windows stages, whose tests mostly wait for wine, run beside each
# other and beside the native and fuzz stages, which keep the processors
# busy: the first Windows stage's output (the 64-bit program's) comes as it
# goes, the others' once it is done.
status=0
{
  native_status=0
  for stage in "${test_stages[@]}"; do
    if [ "$(kind_of "$stage")" != windows ]; then
      run_stage "$stage" || native_status=1
    fi
  done
  exit "$native_status"
} >"$logs/native-and-fuzz.log" 2>&1 &
native_stages=$!
declare -A windows_stage=()
for stage in "${windows_presets[@]:1}"; do
  run_stage "$stage" >"$logs/$stage.log" 2>&1 &
  windows_stage[$stage]=$!
done
run_stage "${windows_presets[0]}" &
wait "$!" || status=1
for stage in "${windows_presets[@]:1}"; do
  wait "${windows_stage[$stage]}" || status=1
  cat "$logs/$stage.log"
done
wait "$native_stages" || status=1
cat "$logs/native-and-fuzz.log"
summary || status=1
exit "$status"
