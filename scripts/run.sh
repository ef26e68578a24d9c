#!/usr/bin/env bash
# Builds the Windows program and starts it under wine; any arguments are
# passed to it, and the script ends with the program's own exit code.
# On a reachable X display the program runs there until it is closed. With
# none, it runs on a virtual display: the first window it shows (the main
# window, the "/ih" box or an error box) is saved, caption included, to
# build/windows/screenshot.png and then closed as a user would close it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine_session.sh
trap wine_session_end EXIT

bash scripts/deps.sh
# Configured once; the build system checks itself first (it configures again
# when a CMake file has changed), then builds what is out of date.
if [ ! build/windows/CMakeCache.txt -nt CMakePresets.json ] ||
  [ ! build/windows/CMakeCache.txt -nt cmake/mingw-w64.cmake ] ||
  [ ! build/windows/CMakeCache.txt -nt cmake/windows-x86_64.cmake ]; then
  cmake --preset windows
fi
picture_tool=build/windows/tests/e2e/oltero_window_picture.exe
program=build/windows/oltero.exe
screenshot=build/windows/screenshot.png
rm -f "$screenshot"
cmake --build --preset windows --target cmake_check_build_system
cmake --build --preset windows --parallel "$(nproc)" --target oltero oltero_window_picture
for built in "$program" "$picture_tool"; do
  if [ ! -f "$built" ]; then
    echo "The build made no $built" >&2
    exit 1
  fi
done

if [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry >/dev/null 2>&1; then
  wine_prefix run base
  status=0
  wine "$program" "$@" || status=$?
  exit "$status"
fi

# No display: a virtual one, and a prefix whose wine virtual desktop draws
# the caption bar as Windows does.
wine_prefix run-headless desktop
virtual_display
wine_server
picture=$(mktemp --suffix=.bmp)
status=0
wine "$picture_tool" "Z:$picture" "Z:$PWD/$program" "$@" </dev/null || status=$?
if [ -s "$picture" ] && convert "$picture" "$screenshot.new.png" && mv "$screenshot.new.png" "$screenshot"; then
  echo "Picture of the window: $PWD/$screenshot"
fi
rm -f "$picture" "$screenshot.new.png"
echo "The program ended with exit code $status"
exit "$status"
