#!/usr/bin/env bash
# What the fuzz stage (scripts/fuzz.sh) makes of one target's run
# (fuzz_verdict): the executions it counts, the failures, and what it names,
# from stand-in logs in libFuzzer's fork mode and artifact folders. Sourced
# under the strictest settings a caller may use.
set -euo pipefail
# shellcheck source=../../scripts/fuzz.sh disable=SC1091
source "$(dirname "$0")/../../scripts/fuzz.sh"

source "$(dirname "$0")/cases.sh"

# The stand-in log of a run: libFuzzer's first lines in fork mode, then a
# line for each word of the case's log, then its last lines. A word is a
# statistics line, EXECS:O/T/C, or the name of a report's first line.
declare -A lines=(
  [asan]='==31948==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x602000001b9d at pc 0x55cbee954b88'
  [deadly]='==8893== ERROR: libFuzzer: deadly signal'
  [leak]='==8895==ERROR: LeakSanitizer: detected memory leaks'
  [ubsan]='conversion/radix_read.cpp:52:7: runtime error: signed integer overflow'
)
write_log() {
  local word
  echo 'INFO: Seed: 1292945191'
  echo 'INFO: -fork=4: 7 seed inputs, starting to fuzz in /tmp/libFuzzerTemp.FuzzWithFork30261.dir'
  for word in $1; do
    case $word in
      *:*) echo "#${word%%:*}: cov: 555 ft: 837 corp: 195 exec/s 87708 oom/timeout/crash: ${word#*:} time: 5s job: 4 dft_time: 0" ;;
      *) echo "${lines[$word]}" ;;
    esac
  done
  echo 'INFO: fuzzed for 5 seconds, wrapping up soon'
  echo 'INFO: exiting: 0 time: 5s'
}

# case_ NAME LOG "INPUTS" STATUS EXECS FAILURES "SAYS": a run that wrote LOG,
# kept INPUTS in its artifact folder and ended with STATUS comes to EXECS
# executions and FAILURES failures; what it writes names every input with
# its kind and says each of SAYS (separated by "|"), and is empty for a
# clean run.
case_() {
  local name=$1 log=$2 inputs=$3 status=$4 execs=$5 want_failures=$6 says=$7
  local input kind line wanted=() said=() missing=()
  rm -rf "$work/artifacts"
  mkdir "$work/artifacts"
  write_log "$log" >"$work/log"
  for input in $inputs; do
    echo "$input" >"$work/artifacts/$input"
    case $input in
      crash-*) kind="a crash" ;;
      timeout-*) kind="a time-out" ;;
      oom-*) kind="out of memory" ;;
      leak-*) kind="a leak" ;;
      slow-unit-*) kind="a slow unit" ;;
    esac
    wanted+=("fuzz/regressions/scheme/$input ($kind)")
  done
  if [ -n "$says" ]; then
    IFS='|' read -r -a said <<<"$says"
    wanted+=("${said[@]}")
  fi
  verdict_execs=none verdict_failures=none
  fuzz_verdict scheme "$work/log" "$work/artifacts" "$status" >"$work/report"
  for line in "${wanted[@]}"; do
    grep -qF -- "$line" "$work/report" || missing+=("[$line]")
  done
  if [ "$verdict_execs" != "$execs" ] || [ "$verdict_failures" != "$want_failures" ] ||
    [ ${#missing[@]} -ne 0 ] || { [ ${#wanted[@]} -eq 0 ] && [ -s "$work/report" ]; }; then
    echo "FAILED: $name: execs $verdict_execs (want $execs)," \
      "failures $verdict_failures (want $want_failures), missing ${missing[*]:-nothing}; it wrote:"
    sed 's/^/    /' "$work/report"
    failures=$((failures + 1))
  fi
}

#     name                                 log                           inputs                                                status  execs    failures  says
case_ "a clean run"                        "1234157:0/0/0"               ""                                                    0       1234157  0         ""
case_ "crashes kept, none counted"         "12668:0/0/0"                 "crash-5ab1 crash-9c07"                               0       12668    2         ""
case_ "a crash counted"                    "100:0/0/0 deadly 200:0/0/1"  "crash-77e0"                                          1       200      1         "exit code 1|${lines[deadly]}"
case_ "more counted than kept"             "asan asan 300:0/0/2"         "crash-0a61"                                          0       300      2         "1 more counted|2 line(s)|${lines[asan]}"
case_ "a time-out"                         "60037:0/1/0"                 "timeout-0ed6"                                        70      60037    1         "exit code 70"
case_ "out of memory"                      "26526:1/0/0"                 "oom-0504"                                            0       26526    1         ""
case_ "a leak"                             "leak 27352:0/0/1"            "leak-eedf"                                           0       27352    1         "${lines[leak]}"
case_ "a slow unit"                        "9000:0/0/0"                  "slow-unit-3c1f"                                      0       9000     1         ""
case_ "every kind at once"                 "500:1/1/2"                   "crash-1 crash-2 timeout-3 oom-4 leak-5 slow-unit-6"  0       500      6         ""
case_ "an ASan report, no input kept"      "asan 4000:0/0/0"             ""                                                    0       4000     1         "${lines[asan]}"
case_ "a UBSan report, no input kept"      "ubsan 4000:0/0/0"            ""                                                    0       4000     1         "${lines[ubsan]}"
case_ "a non-zero exit, clean statistics"  "4000:0/0/0"                  ""                                                    1       4000     1         "exit code 1"
case_ "no statistics"                      ""                            ""                                                    1       0        1         "no statistics|INFO: exiting: 0 time: 5s|exit code 1"

finish
