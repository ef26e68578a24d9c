#!/usr/bin/env bash
# Builds and runs the benchmarks:
#   bash bench/run.sh [radix] [size] [startup]     (all three when none is named)
#
# radix    the radix routines beside std::from_chars and std::to_chars on the
#          same inputs (Google Benchmark, preset native-release), with the
#          ratio of each pair
# size     what the bytes of each program are: the 64-bit one
#          (build/windows/oltero.exe, preset windows) and the 32-bit one
#          (build/windows32/oltero.exe, preset windows32)
# startup  each program's start-up under wine beside a bare window of its
#          own architecture holding the same controls, the two run in turn,
#          and the time from each one's window's end to its process's end,
#          on a wine virtual desktop and again with no window manager
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine_session.sh
source scripts/presets.sh

parts=("$@")
[ ${#parts[@]} -ne 0 ] || parts=(radix size startup)
jobs=${OLTERO_BENCH_JOBS:-6}
radix_repetitions=${OLTERO_RADIX_REPETITIONS:-9}
startup_runs=${OLTERO_STARTUP_RUNS:-20}
end_runs=${OLTERO_END_RUNS:-5}

bash scripts/deps.sh

windows_build() {  # PRESET
  cmake --preset "$1" -Wno-dev >/dev/null
  cmake --build "build/$1" --parallel "$jobs" --target oltero oltero_bare_window oltero_startup_bench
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
  local preset
  for preset in "${windows_presets[@]}"; do
    echo "==== Size of the program (build/$preset) ===="
    windows_build "$preset" >/dev/null
    python3 bench/size_report.py "build/$preset"
  done
}

startup() {
  local preset
  for preset in "${windows_presets[@]}"; do
    windows_build "$preset" >/dev/null
  done
  trap wine_session_end EXIT
  # A prefix kept from run to run, a display and one wine server for all
  # runs. The prefix draws its windows on a wine virtual desktop, where a
  # closed window goes at once: without a window manager wine waits 2 s for
  # each to hide, which the timings leave out but the runs would wait for.
  startup_session bench desktop "$startup_runs" "Start-up under wine"
  # The end once more with the windows straight on the display, where every
  # window that a program hides waits those 2 s: the bare window's for its
  # window, and the program's for its window and for each window it hides
  # after that one has gone.
  startup_session bench-no-desktop base "$end_runs" "The end under wine with no window manager"
  trap - EXIT
}

# startup_session PREFIX TEMPLATE RUNS TITLE: each Windows program against
# the bare window, RUNS runs each in turn, under the heading TITLE, in the
# prefix PREFIX (a copy of the template TEMPLATE) with a display and a wine
# server of its own for all of them.
startup_session() {
  local preset
  wine_prefix "$1" "$2" && virtual_display && wine_server
  for preset in "${windows_presets[@]}"; do
    echo "==== $4 (build/$preset) ===="
    echo "the program against the bare window, $3 runs each in turn, after warm-up runs:"
    wine "build/$preset/bench/oltero_startup_bench.exe" "$3" \
      "$(wine_path "build/$preset/oltero.exe")" "$(wine_path "build/$preset/bench/oltero_bare_window.exe")"
  done
  wine_session_end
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
