#!/usr/bin/env bash
# scripts/fuzz.sh SECONDS: builds the libFuzzer targets (preset fuzz: clang
# with AddressSanitizer and UndefinedBehaviorSanitizer) and runs each one for
# SECONDS on all cores (OLTERO_FUZZ_JOBS overrides the number of parallel
# jobs), starting from the seeds in fuzz/corpus/TARGET and what earlier runs
# found in build/fuzz/corpus/TARGET. Every input that fails (crash, sanitizer
# report, time-out, memory limit, leak, slow unit) is copied to
# fuzz/regressions/TARGET, which the native tests replay. A target fails on
# every such input, on an error report in its log and on a non-zero exit
# code (fuzz_verdict); the last lines name what failed, and the very last is
# "fuzz: N execs, M failures". The exit code is 0 when M is 0.
#
# Sourced, it only defines its functions (for tests/scripts/fuzz_verdict_test.sh).
set -euo pipefail

# The log lines of a sanitizer's or libFuzzer's report. In fork mode the log
# holds only the first line of each job's report.
fuzz_error_lines='==ERROR:|ERROR: libFuzzer|SUMMARY: |deadly signal|runtime error:'

# fuzz_verdict TARGET LOG ARTIFACTS STATUS: judges a run of TARGET in fork
# mode that wrote LOG, left its failing inputs in the folder ARTIFACTS and
# ended with the exit code STATUS. Sets verdict_execs, the executions of the
# log's last statistics line ("#EXECS: ... oom/timeout/crash: O/T/C ...", 0
# without one), verdict_kept, the inputs in ARTIFACTS, and verdict_failures;
# writes what failed on stdout, nothing
# for a clean run, naming each input where fuzz_main keeps it,
# fuzz/regressions/TARGET/NAME.
#
# Every input libFuzzer kept is a failure, whatever its kind (its name's
# prefix: crash-, timeout-, oom-, leak-), a slow unit (slow-unit-) too,
# which libFuzzer itself does not count: fuzz_main's time-out is also the
# time from which libFuzzer reports a slow unit, so such an input all but
# timed out. The statistics may count more; they miss what the jobs still
# running at the end find, though, and a job may fail without keeping its
# input: a run with no statistics, with a report in its log or with a
# non-zero exit code fails at least once.
fuzz_verdict() {
  local target=$1 log=$2 artifacts=$3 status=$4
  local counted=0 stats input name kind errors line
  local -a report=()
  verdict_execs=0
  verdict_kept=0
  stats=$(awk '/^#[0-9]+: / && match($0, /oom\/timeout\/crash: [0-9]+\/[0-9]+\/[0-9]+/) {
                 split(substr($0, RSTART + 19, RLENGTH - 19), n, "/")
                 last = substr($1, 2, length($1) - 2) " " n[1] + n[2] + n[3]
               }
               END { print last }' "$log")
  if [ -n "$stats" ]; then
    read -r verdict_execs counted <<<"$stats"
  else
    report+=("no statistics in the log; its last lines:")
    while IFS= read -r line; do report+=("    $line"); done < <(tail -n 10 "$log")
  fi
  for input in "$artifacts"/*; do
    [ -f "$input" ] || continue
    name=${input##*/}
    case $name in
      crash-*) kind=" (a crash)" ;;
      timeout-*) kind=" (a time-out)" ;;
      oom-*) kind=" (out of memory)" ;;
      leak-*) kind=" (a leak)" ;;
      slow-unit-*) kind=" (a slow unit)" ;;
      *) kind="" ;;
    esac
    report+=("fuzz/regressions/$target/$name$kind")
    verdict_kept=$((verdict_kept + 1))
  done
  verdict_failures=$((counted > verdict_kept ? counted : verdict_kept))
  if [ "$counted" -gt "$verdict_kept" ]; then
    report+=("$((counted - verdict_kept)) more counted in the statistics than kept")
  fi
  if [ "$status" -ne 0 ]; then
    report+=("the fuzzer ended with exit code $status")
  fi
  errors=$(grep -cE "$fuzz_error_lines" "$log" || true)
  if [ "$errors" -gt 0 ]; then
    report+=("the log has $errors line(s) of error reports; the first:")
    while IFS= read -r line; do report+=("    $line"); done < <(grep -E "$fuzz_error_lines" "$log" | head -n 5)
  fi
  if [ "${#report[@]}" -ne 0 ]; then
    [ "$verdict_failures" -gt 0 ] || verdict_failures=1
    echo "$target failed (log: $log):"
    printf '  %s\n' "${report[@]}"
  fi
}

# fuzz_main SECONDS: the whole of fuzz.sh, from the project's root.
fuzz_main() {
  local seconds=${1:-}
  if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "usage: $0 SECONDS" >&2
    exit 2
  fi
  local jobs=${OLTERO_FUZZ_JOBS:-$(nproc)}
  local build=build/fuzz
  # The longest input of each target: two bases and a text past the 255
  # characters that count; the scheme's texts up to 100 KB.
  local -A max_len=([radix]=300 [scheme]=102400)
  # What failed, printed after every target has run.
  local failed=$build/failed.txt
  local execs=0 failures=0 target corpus artifacts log status

  bash scripts/deps.sh
  mkdir -p "$build"
  : >"$failed"
  if ! { cmake --preset fuzz >"$build.log" 2>&1 &&
    cmake --build "$build" --parallel "$jobs" --target oltero_fuzz_radix oltero_fuzz_scheme \
      >>"$build.log" 2>&1; }; then
    cat "$build.log" >&2
    echo "could not build the fuzz targets" >&2
    echo "fuzz: 0 execs, 1 failures"
    exit 1
  fi

  for target in radix scheme; do
    corpus=$build/corpus/$target
    artifacts=$build/artifacts/$target
    log=$build/$target.log
    mkdir -p "$corpus" "$artifacts" "fuzz/regressions/$target"
    rm -f "$artifacts"/*
    status=0
    "$build/fuzz/oltero_fuzz_$target" -fork="$jobs" -max_total_time="$seconds" \
      -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=10 -rss_limit_mb=4096 \
      -max_len="${max_len[$target]}" -artifact_prefix="$artifacts/" \
      "$corpus" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    fuzz_verdict "$target" "$log" "$artifacts" "$status" >>"$failed"
    find "$artifacts" -maxdepth 1 -type f -exec cp -t "fuzz/regressions/$target/" {} +
    if [ "$verdict_failures" -ne 0 ]; then
      echo "  (an input replays with its whole report: $build/fuzz/oltero_fuzz_$target INPUT)" >>"$failed"
    fi
    echo "$target: $verdict_execs execs, $verdict_failures failures, $verdict_kept inputs kept in fuzz/regressions/$target (log: $log)"
    execs=$((execs + verdict_execs))
    failures=$((failures + verdict_failures))
  done
  cat "$failed"
  echo "fuzz: $execs execs, $failures failures"
  [ "$failures" -eq 0 ] || exit 1
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  cd "$(dirname "$0")/.."
  fuzz_main "$@"
fi
