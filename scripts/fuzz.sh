#!/usr/bin/env bash
# scripts/fuzz.sh SECONDS: builds the libFuzzer targets (preset fuzz: clang
# with AddressSanitizer and UndefinedBehaviorSanitizer) and runs each one for
# SECONDS on all cores (OLTERO_FUZZ_JOBS overrides the number of parallel
# jobs), starting from the seeds in fuzz/corpus/TARGET and what earlier runs
# found in build/fuzz/corpus/TARGET. Every input that fails (crash, sanitizer
# report, time-out, memory limit) is copied to fuzz/regressions/TARGET, which
# the native tests replay. The last line is "fuzz: N execs, M failures"; the
# exit code is 0 when M is 0.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: $0 SECONDS" >&2
  exit 2
fi
jobs=${OLTERO_FUZZ_JOBS:-$(nproc)}
build=build/fuzz
# The longest input of each target: two bases and a text past the 255
# characters that count; the scheme's texts up to 100 KB.
declare -A max_len=([radix]=300 [scheme]=102400)

execs=0
failures=0
summary() {
  echo "fuzz: $execs execs, $failures failures"
  [ "$failures" -eq 0 ]
}

bash scripts/deps.sh || exit 1
mkdir -p build
if ! { cmake --preset fuzz >"$build.log" 2>&1 &&
  cmake --build "$build" --parallel "$jobs" --target oltero_fuzz_radix oltero_fuzz_scheme \
    >>"$build.log" 2>&1; }; then
  cat "$build.log" >&2
  echo "could not build the fuzz targets" >&2
  failures=1
  summary
  exit
fi

for target in radix scheme; do
  corpus=$build/corpus/$target
  artifacts=$build/artifacts/$target
  log=$build/$target.log
  mkdir -p "$corpus" "$artifacts" "fuzz/regressions/$target"
  rm -f "$artifacts"/*
  "$build/fuzz/oltero_fuzz_$target" -fork="$jobs" -max_total_time="$seconds" \
    -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=10 -rss_limit_mb=4096 \
    -max_len="${max_len[$target]}" -artifact_prefix="$artifacts/" \
    "$corpus" "fuzz/corpus/$target" >"$log" 2>&1
  status=$?
  # The fork mode's last statistics line: "#EXECS: ... oom/timeout/crash: O/T/C ...".
  stats=$(grep -E '^#[0-9]+: .*oom/timeout/crash: [0-9]+/[0-9]+/[0-9]+' "$log" | tail -n 1)
  if [ -z "$stats" ]; then
    tail -n 20 "$log" >&2
    echo "$target: no statistics (exit code $status), see $log" >&2
    failures=$((failures + 1))
    continue
  fi
  target_execs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$stats")
  target_failures=$(sed -E 's|.*oom/timeout/crash: ([0-9]+)/([0-9]+)/([0-9]+).*|\1 + \2 + \3|' <<<"$stats")
  target_failures=$((target_failures))
  found=0
  for input in "$artifacts"/*; do
    [ -e "$input" ] || continue
    cp "$input" "fuzz/regressions/$target/"
    found=$((found + 1))
  done
  if [ "$status" -ne 0 ] && [ "$target_failures" -eq 0 ]; then
    target_failures=1
  fi
  echo "$target: $target_execs execs, $target_failures failures, $found inputs kept in fuzz/regressions/$target (log: $log)"
  execs=$((execs + target_execs))
  failures=$((failures + target_failures))
done
summary
