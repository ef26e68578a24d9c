#!/usr/bin/env bash
# Builds the Windows program and starts it under wine; any arguments are
# passed to it. On a reachable X display the program runs until it is closed
# and its exit code is passed on. With none, it runs on a virtual display
# long enough to save a screenshot of its window to build/windows/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine_session.sh
trap wine_session_end EXIT

bash scripts/deps.sh
cmake --preset windows
cmake --build --preset windows --parallel "$(nproc)" --target oltero
program=build/windows/oltero.exe
if [ ! -f "$program" ]; then
  echo "The build made no $program" >&2
  exit 1
fi

# A prefix of its own, apart from the one the tests set up to suit them.
wine_prefix "$PWD/build/windows/run-prefix"
windows_fonts

if [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry >/dev/null 2>&1; then
  status=0
  wine "$program" "$@" || status=$?
  exit "$status"
fi

title="Ольтеро"
screenshot=build/windows/screenshot.png
virtual_display
wine_server
wine "$program" "$@" </dev/null &
pid=$!

# The largest visible window of that title: the program may also have a
# small window of the same title for its taskbar button.
largest_window() {
  local candidate area best_area=0
  window=
  for candidate in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
    WIDTH=0 HEIGHT=0
    eval "$(xdotool getwindowgeometry --shell "$candidate")"
    area=$((WIDTH * HEIGHT))
    if [ "$area" -gt "$best_area" ]; then
      best_area=$area
      window=$candidate
    fi
  done
}

window=
for ((tries = 0; tries < 300; tries++)); do
  largest_window
  if [ -n "$window" ] || ! kill -0 "$pid" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
if [ -z "$window" ]; then
  status=0
  if kill -0 "$pid" 2>/dev/null; then
    echo "No window \"$title\" appeared within 30 s" >&2
  else
    wait "$pid" || status=$?
    echo "The program ended with exit code $status before its window appeared" >&2
  fi
  exit 1
fi

sleep 1  # let it finish painting
largest_window
if [ -z "$window" ]; then
  echo "The window closed before the screenshot" >&2
  exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$screenshot"
echo "Screenshot of the window: $PWD/$screenshot"

# Close it the way the close box does (taskkill without /f posts WM_CLOSE).
wine taskkill /im oltero.exe </dev/null >/dev/null 2>&1 || true
for ((tries = 0; tries < 100; tries++)); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "The program did not close; stopping wine"
  wineserver -k || true
fi
status=0
wait "$pid" || status=$?
echo "The program closed with exit code $status"
