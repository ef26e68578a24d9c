# shellcheck shell=bash
# The functions through which this project runs Windows programs under wine:
# those of scripts/wine_prefixes.sh (the prefixes, their templates and the
# function wine), which this file sources, and the virtual X display, the
# wine server and the run of one program. Sourced by run.sh, test.sh,
# bench/run.sh, tests/e2e/run_e2e.sh and the launcher scripts/wine_launcher.sh;
# it runs nothing as it is sourced.
#
# Every function returns non-zero when it fails, saying why on stderr, and
# runs alike with or without `set -euo pipefail` in the caller.
#
# What the functions here share, and the caller may read, beside those of
# scripts/wine_prefixes.sh:
#   DISPLAY                   exported by virtual_display
#   OLTERO_XVFB_PID, OLTERO_WINESERVER_PREFIX
#                             the display and the server that virtual_display
#                             and wine_server started, for wine_session_end;
#                             one of each per shell

source "$(dirname "${BASH_SOURCE[0]}")/wine_prefixes.sh"

OLTERO_XVFB_PID=${OLTERO_XVFB_PID:-}
OLTERO_WINESERVER_PREFIX=${OLTERO_WINESERVER_PREFIX:-}

# --- Display and server

# virtual_display: starts Xvfb on a free display number, exports DISPLAY
# once it has taken one and keeps its process id for wine_session_end.
virtual_display() {
  local pipe number=
  if [ -n "$OLTERO_XVFB_PID" ]; then
    echo "virtual_display: this shell has started a display already" >&2
    return 1
  fi
  pipe=$(mktemp -u) && mkfifo -m 600 "$pipe" || return 1
  # Xvfb writes the number it took to the pipe once it takes connections;
  # it picks one that no other server on the machine holds.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$pipe" </dev/null >/dev/null 2>&1 &
  OLTERO_XVFB_PID=$!
  read -r -t 120 number <"$pipe" || true
  rm -f "$pipe"
  if [ -z "$number" ]; then
    echo "Could not start Xvfb: it ended or gave no display number within 120 s" >&2
    kill "$OLTERO_XVFB_PID" 2>/dev/null || true
    wait "$OLTERO_XVFB_PID" 2>/dev/null || true
    OLTERO_XVFB_PID=
    return 1
  fi
  export DISPLAY=":$number"
}

# wine_server [SECONDS]: starts the wine server of the current prefix and
# warms it up (wine's own helper programs start with their output on
# /dev/null, so that they keep no program's output open after it ends);
# wine_session_end stops it. Until then it stays, or with SECONDS it ends
# that long after its last program, also when nothing stops it.
wine_server() {
  if ! wineserver "-p${1:-}"; then
    echo "Could not start the wine server of $WINEPREFIX" >&2
    return 1
  fi
  OLTERO_WINESERVER_PREFIX=$WINEPREFIX
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

# wine_session_end: stops the server and the display that were started
# (meant for an EXIT trap); does nothing when none was.
wine_session_end() {
  if [ -n "$OLTERO_WINESERVER_PREFIX" ]; then
    WINEPREFIX=$OLTERO_WINESERVER_PREFIX wineserver -k 2>/dev/null || true
    OLTERO_WINESERVER_PREFIX=
  fi
  if [ -n "$OLTERO_XVFB_PID" ]; then
    kill "$OLTERO_XVFB_PID" 2>/dev/null || true
    wait "$OLTERO_XVFB_PID" 2>/dev/null || true
    OLTERO_XVFB_PID=
  fi
}

# --- Running a program

# wine_path PATH: prints the Windows path of the file PATH as every prefix
# here sees it, through the drive Z:, which wine maps to the root of the
# file system; no wine process is asked.
wine_path() {
  local absolute
  absolute=$(realpath -m -s -- "$1") || return 1
  printf 'Z:%s\n' "${absolute//\//\\}"
}

# wine_run PROGRAM ARGS...: runs PROGRAM under wine in the current prefix,
# its output passed on as it comes, and returns its own exit code. A run is
# said on stderr, with wine's code, and made once more when wine failed it
# and not the program, and a program that fails so twice fails:
# - wine ended the program before any of it ran (as the randomisation that
#   the function wine turns off did now and then), with an error code and
#   not a line on standard output, where every test program here writes
#   its first line as it starts;
# - wine's own loader died of a segmentation fault (exit code 139), as
#   wine's 32-bit loader now and then does on a busy machine as a program
#   ends, after the program's last line. A fault of the program itself never
#   ends so: wine turns it into a Windows exception, and the program ends
#   with a Windows exit code.
wine_run() {
  local output status=0 try
  output=$(mktemp) || return 1
  for try in 1 2; do
    # The program's own exit code, whatever the caller's shell options:
    # without pipefail the pipeline's status is tee's, and on the left of
    # || a failing pipeline ends nothing under -e.
    { wine "$@" </dev/null | tee "$output"; status=${PIPESTATUS[0]}; } || true
    if [ "$try" -eq 2 ] || [ "$status" -eq 0 ]; then
      break
    elif [ "$status" -eq 139 ]; then  # 128 and the number of SIGSEGV
      echo "wine's loader died of a segmentation fault as it ran ${1##*/} (exit code $status); running it again" >&2
    elif [ ! -s "$output" ]; then
      echo "wine ended ${1##*/} with exit code $status before it wrote anything; running it again" >&2
    else
      break
    fi
  done
  rm -f "$output"
  return "$status"
}
