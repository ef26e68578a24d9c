#!/usr/bin/env bash
# The Windows tests' cross-compiling emulator: runs one Windows program under
# wine through the functions of scripts/wine_session.sh.
#
#   bash scripts/wine_launcher.sh shared PROGRAM [ARGS...]
#       runs PROGRAM in the shared test prefix, build/wine/NAME with NAME
#       from OLTERO_WINE_TESTS_PREFIX (tests when unset; test.sh gives each
#       Windows build its own), on the display and with the server that
#       test.sh started (wine starts a server if none runs);
#   bash scripts/wine_launcher.sh isolated PROGRAM [ARGS...]
#       runs PROGRAM in a fresh copy of the base prefix, on a display and with
#       a wine server of its own, so that programs that take the keyboard
#       focus run side by side; everything is removed afterwards.
#   bash scripts/wine_launcher.sh isolated-desktop PROGRAM [ARGS...]
#       the same in a copy of the desktop template, whose windows are drawn
#       on one wine virtual desktop: a top-level window there comes and goes
#       at once, where without a window manager hiding one waits 2 s.
#
# All three end with PROGRAM's exit code and print nothing of their own on
# stdout; a run that wine ends before PROGRAM starts is made once more
# (wine_run).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine_session.sh"

# isolated TEMPLATE PROGRAM ARGS...: PROGRAM in a prefix, on a display and
# with a server of its own, all gone when the launcher ends.
isolated() {
  local template=$1 status=0
  shift
  mkdir -p "$OLTERO_WINE_DIR/isolated" &&
    isolated_prefix=$(mktemp -d "$OLTERO_WINE_DIR/isolated/XXXXXXXX") || return 1
  trap 'wine_session_end; rm -rf "$isolated_prefix"' EXIT
  trap 'exit 143' TERM INT
  virtual_display && wine_fresh_prefix "isolated/${isolated_prefix##*/}" "$template" &&
    wine_server 10 || return 1
  wine_run "$@" || status=$?
  return "$status"
}

status=0
case ${1:-} in
  shared)
    shift
    wine_prefix "${OLTERO_WINE_TESTS_PREFIX:-tests}" base || exit 1
    wine_run "$@" || status=$?
    ;;
  isolated)
    shift
    isolated base "$@" || status=$?
    ;;
  isolated-desktop)
    shift
    isolated desktop "$@" || status=$?
    ;;
  *)
    echo "usage: $0 shared|isolated|isolated-desktop PROGRAM [ARGS...]" >&2
    status=2
    ;;
esac
exit "$status"
