#!/bin/bash
# Runs the end-to-end tests: the real oltero.exe under wine, on an X display of
# its own, driven by oltero_e2e_tests.exe with real mouse and key input.
#
#   run_e2e.sh OLTERO_EXE TESTS_EXE WORK_DIR [--dpi N] [--substitute-font]
#              [--no-desktop] [--update-docs PICTURE] [GTEST_ARGS...]
#
# The program runs in build/wine/e2e-BUILD-NAME, BUILD being the name of the
# folder that holds OLTERO_EXE (each Windows build has its own) and NAME
# that of WORK_DIR, made afresh as a cheap copy of a template of
# scripts/wine_session.sh: the desktop template, or with --substitute-font
# the substitute one, which lacks the faces of "MS Sans Serif" as a plain
# wine installation does, so that the program's font resolves to a
# substitute; with --no-desktop the base one, whose programs draw straight
# on the display, with no window manager (no caption bars, and hiding a
# window waits 2 s for a window manager to answer). Its screen has N dots
# per inch,
# 96 unless --dpi gives another. WORK_DIR receives the stand-in browser and
# its log, and the screenshots (artifacts/*.png), among them one of the
# screen at the first failure of each test that fails. At 96 dots per inch
# with the desktop template the tests compare the window with
# docs/window.png. With --update-docs the window's screenshot is copied to
# the file PICTURE after a successful run.
# GoogleTest's GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX, if set, choose a
# part of the tests.
# The exit code is the test program's.
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: $0 OLTERO_EXE TESTS_EXE WORK_DIR [--dpi N] [--substitute-font] [--no-desktop]" \
    "[--update-docs PICTURE]" \
    "[GTEST_ARGS...]" >&2
  exit 2
fi
oltero_exe=$(realpath "$1")
tests_exe=$(realpath "$2")
mkdir -p "$3"
work_dir=$(realpath "$3")
shift 3
dpi=96
template=desktop
picture=
while [ $# -gt 0 ]; do
  case $1 in
    --dpi) dpi=$2; shift 2 ;;
    --substitute-font) template=substitute; shift ;;
    --no-desktop) template=base; shift ;;
    --update-docs) picture=$(realpath "$2"); shift 2 ;;
    *) break ;;
  esac
done

source "$(dirname "$(realpath "$0")")/../../scripts/wine_session.sh"
artifacts="$work_dir/artifacts"
browser="$work_dir/browser.sh"
browser_log="$work_dir/browser.log"

trap wine_session_end EXIT
trap 'exit 130' INT TERM

# A display, a fresh prefix whose programs all share one virtual desktop (it
# draws the caption bars and lets Alt+F4 and keys into message boxes through;
# with --no-desktop none) and a server of their own.
rm -rf "$artifacts" "$browser_log"
mkdir -p "$artifacts"
virtual_display || exit 1
build=$(dirname "$oltero_exe")
wine_fresh_prefix "e2e-${build##*/}-${work_dir##*/}" "$template" || exit 1
# At more dots per inch the desktop takes the whole screen, so that the
# grown window's lowest list still opens downwards, under the pointer that
# opened it.
if [ "$dpi" != 96 ]; then
  if ! { wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1 &&
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f </dev/null >/dev/null 2>&1 &&
    wineserver -w; }; then
    echo "could not set the screen to $dpi dots per inch in $WINEPREFIX" >&2
    exit 1
  fi
fi
wine_server || exit 1

# The shell's "open" of a web address reaches this stand-in instead of a browser.
cat >"$browser" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>'$browser_log'
EOF
chmod +x "$browser"
if ! wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$browser" /f </dev/null >/dev/null 2>&1; then
  echo "could not make $browser the browser of $WINEPREFIX" >&2
  exit 1
fi

# In the settings the docs picture was taken in, the window is compared with
# it, read as a .bmp.
docs=()
if [ "$dpi" = 96 ] && [ "$template" = desktop ]; then
  docs_picture="$work_dir/docs-window.bmp"
  convert "$(dirname "$(realpath "$0")")/../../docs/window.png" -type TrueColor "BMP3:$docs_picture" &&
    docs=("--docs-picture=$(wine_path "$docs_picture")")
fi
# The paths as the programs of the prefix see them, made without asking wine;
# a run that wine ends before the test program starts is made once more.
wine_run "$tests_exe" \
  "--oltero=$(wine_path "$oltero_exe")" \
  "--artifacts=$(wine_path "$artifacts")" \
  "--browser-log=$(wine_path "$browser_log")" \
  "${docs[@]}" "$@" </dev/null &
# Waited for in the background so that a signal stops the run at once.
status=0
wait $! || status=$?

for bmp in "$artifacts"/*.bmp; do
  [ -e "$bmp" ] || continue
  convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done
if [ "$status" -ne 0 ]; then
  echo "The test program ended with exit code $status; its pictures: $artifacts" >&2
  for png in "$artifacts"/failed-*.png; do
    if [ -e "$png" ]; then
      echo "  the screen at a failure: $png" >&2
    fi
  done
fi
if [ "$status" -eq 0 ] && [ -n "$picture" ]; then
  if [ -e "$artifacts/window.png" ]; then
    mkdir -p "$(dirname "$picture")"
    cp "$artifacts/window.png" "$picture"
    echo "copied the window's screenshot to $picture"
  else
    echo "no screenshot of the window was taken" >&2
    status=1
  fi
fi
exit "$status"
