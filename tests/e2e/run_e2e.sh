#!/bin/bash
# Runs the end-to-end tests: the real oltero.exe under wine, on an X display of
# its own, driven by oltero_e2e_tests.exe with real mouse and key input.
#
#   run_e2e.sh OLTERO_EXE TESTS_EXE WORK_DIR [--update-docs DOCS_DIR] [GTEST_ARGS...]
#
# WORK_DIR receives a fresh wine prefix, the stand-in browser and its log, and
# the screenshots (artifacts/*.png). With --update-docs the window's screenshot
# is copied to DOCS_DIR/window.png after a successful run.
# The exit code is the test program's.
set -u

if [ $# -lt 3 ]; then
  echo "usage: $0 OLTERO_EXE TESTS_EXE WORK_DIR [--update-docs DOCS_DIR] [GTEST_ARGS...]" >&2
  exit 2
fi
oltero_exe=$(realpath "$1")
tests_exe=$(realpath "$2")
mkdir -p "$3"
work_dir=$(realpath "$3")
shift 3
docs_dir=
if [ "${1:-}" = "--update-docs" ]; then
  docs_dir=$(realpath "$2")
  shift 2
fi

export WINEPREFIX="$work_dir/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=C.UTF-8
unset WINEDLLPATH

artifacts="$work_dir/artifacts"
browser="$work_dir/browser.sh"
browser_log="$work_dir/browser.log"
xvfb_pid=

cleanup() {
  wineserver -k >/dev/null 2>&1
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# An X display of our own: the first free number from 83 up.
for display in $(seq 83 120); do
  [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ] && continue
  Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -e "/tmp/.X11-unix/X$display" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    export DISPLAY=":$display"
    break
  fi
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
done
if [ -z "$xvfb_pid" ]; then
  echo "no free X display for Xvfb" >&2
  exit 1
fi

# A fresh prefix whose programs all share one virtual desktop: it draws the
# caption bars and lets Alt+F4 and keys into message boxes through.
wineserver -k >/dev/null 2>&1
rm -rf "$WINEPREFIX" "$artifacts" "$browser_log"
mkdir -p "$artifacts"
wineboot -i >/dev/null 2>&1 || { echo "wineboot failed" >&2; exit 1; }
wineserver -w
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 800x600 /f >/dev/null 2>&1
source "$(dirname "$(realpath "$0")")/../../scripts/wine_session.sh"
windows_fonts || { echo "could not install the Windows fonts" >&2; exit 1; }

# The shell's "open" of a web address reaches this stand-in instead of a browser.
cat >"$browser" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>'$browser_log'
EOF
chmod +x "$browser"
wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$browser" /f >/dev/null 2>&1
wineserver -w

wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1

win_path() { winepath -w "$1" 2>/dev/null; }
wine "$tests_exe" \
  "--oltero=$(win_path "$oltero_exe")" \
  "--artifacts=$(win_path "$artifacts")" \
  "--browser-log=$(win_path "$browser_log")" \
  "$@" </dev/null &
# Waited for in the background so that a signal stops the run at once.
wait $!
status=$?

for bmp in "$artifacts"/*.bmp; do
  [ -e "$bmp" ] || continue
  convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done
if [ "$status" -eq 0 ] && [ -n "$docs_dir" ]; then
  if [ -e "$artifacts/window.png" ]; then
    mkdir -p "$docs_dir"
    cp "$artifacts/window.png" "$docs_dir/window.png"
    echo "copied the window's screenshot to $docs_dir/window.png"
  else
    echo "no screenshot of the window was taken" >&2
    status=1
  fi
fi
exit "$status"
