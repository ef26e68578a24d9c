#!/usr/bin/env bash
# Builds and runs the benchmarks:
#   bash bench/run.sh [radix] [size] [startup]     (all three when none is named)
#
# radix    the radix routines beside std::from_chars and std::to_chars on the
#          same inputs (Google Benchmark, preset native-release), with the
#          ratio of each pair
# size     what the bytes of build/windows/oltero.exe are (preset windows)
# startup  the program's start-up under wine beside a bare window holding the
#          same controls, the two run in turn (preset windows)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine_session.sh

parts=("$@")
[ ${#parts[@]} -ne 0 ] || parts=(radix size startup)
jobs=${OLTERO_BENCH_JOBS:-6}
radix_repetitions=${OLTERO_RADIX_REPETITIONS:-9}
startup_runs=${OLTERO_STARTUP_RUNS:-20}

bash scripts/deps.sh

windows_build() {
  cmake --preset windows -Wno-dev >/dev/null
  cmake --build build/windows --parallel "$jobs" --target oltero oltero_bare_window oltero_startup_bench
}

radix() {
  echo "==== Radix routines (build/native-release) ===="
  cmake --preset native-release -Wno-dev >/dev/null
  cmake --build build/native-release --parallel "$jobs" --target oltero_radix_bench
  local report=build/native-release/radix_bench.json
  # Repetitions in random order, so that a drift of the machine's speed
  # falls on both sides of every pair alike; the ratios are of the medians.
  build/native-release/bench/oltero_radix_bench --benchmark_min_time=0.05 \
    --benchmark_repetitions="$radix_repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_format=json --benchmark_out="$report" --benchmark_out_format=json >/dev/null
  python3 bench/radix_ratios.py "$report"
}

size() {
  echo "==== Size of the program (build/windows) ===="
  windows_build >/dev/null
  python3 bench/size_report.py build/windows
}

startup() {
  echo "==== Start-up under wine (build/windows) ===="
  windows_build >/dev/null
  trap wine_session_end EXIT
  # A prefix kept from run to run, a display and one wine server for all runs.
  wine_prefix bench base && virtual_display && wine_server
  echo "the program against the bare window, $startup_runs runs each in turn, after warm-up runs:"
  wine build/windows/bench/oltero_startup_bench.exe "$startup_runs" \
    "$(wine_path build/windows/oltero.exe)" "$(wine_path build/windows/bench/oltero_bare_window.exe)"
  wine_session_end
  trap - EXIT
}

for part in "${parts[@]}"; do
  case "$part" in
    radix | size | startup) "$part" ;;
    *)
      echo "usage: $0 [radix] [size] [startup]" >&2
      exit 2
      ;;
  esac
done
