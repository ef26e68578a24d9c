#!/usr/bin/env bash
# Builds everything and runs every test: natively with AddressSanitizer and
# UndefinedBehaviorSanitizer (preset native) and then a short run of every
# fuzz target (scripts/fuzz.sh), beside the Windows build under wine on a
# virtual display (preset windows). Exits non-zero if anything fails; every
# stage runs even if another fails.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/wine_session.sh
trap wine_session_end EXIT

bash scripts/deps.sh || exit 1
jobs=$(nproc)

stage() {
  echo
  echo "==== $* ===="
}

native() {
  stage "Native build (build/native)"
  cmake --preset native && cmake --build --preset native --parallel "$jobs" || return 1
  stage "Native tests (build/native)"
  ctest --preset native --parallel "$jobs"
}

windows() {
  stage "Windows build (build/windows)"
  cmake --preset windows || return 1
  # The build lists the tests by running them under wine: the shared test
  # prefix, its display and its server come first. The tests that show
  # windows make their own (scripts/wine_launcher.sh); copies left by an
  # interrupted run go.
  rm -rf "$OLTERO_WINE_DIR/isolated"
  wine_prefix tests base && virtual_display && wine_server || return 1
  cmake --build --preset windows --parallel "$jobs" || return 1
  stage "Windows tests under wine (build/windows)"
  ctest --preset windows --parallel "$jobs"
}

fuzz() {
  stage "Fuzz smoke: every fuzz target for a few seconds (build/fuzz)"
  bash scripts/fuzz.sh 5
}

# timed NAME: runs the stage NAME, says how long it took, and adds NAME to
# the file of failed stages if it fails.
timed() {
  local started=$SECONDS status=0
  "$1" || status=$?
  echo "($1: $((SECONDS - started)) s)"
  [ "$status" -eq 0 ] || echo "$1" >>"$failed_stages"
}

# The Windows stage, whose tests mostly wait for wine, runs beside the
# native and fuzz stages, which keep the processors busy: its output comes
# as it goes, theirs once the Windows stage is done.
failed_stages=$(mktemp)
native_output=$(mktemp)
trap 'wine_session_end; rm -f "$failed_stages" "$native_output"' EXIT
(timed native && timed fuzz) >"$native_output" 2>&1 &
native_stages=$!
timed windows
wait "$native_stages" || true
cat "$native_output"
mapfile -t failed <"$failed_stages"

echo
if [ ${#failed[@]} -ne 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All tests passed."
