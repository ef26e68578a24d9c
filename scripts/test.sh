#!/usr/bin/env bash
# Builds everything and runs every test: natively with AddressSanitizer and
# UndefinedBehaviorSanitizer (preset native), then the Windows build under
# wine on a virtual display (preset windows), then a short run of every fuzz
# target (scripts/fuzz.sh). Exits non-zero if anything fails; every stage
# runs even if one before it fails.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/wine_session.sh
trap wine_session_end EXIT

bash scripts/deps.sh || exit 1
jobs=$(nproc)
failed=()

stage() {
  echo
  echo "==== $* ===="
}

native() {
  stage "Native build (build/native)"
  cmake --preset native && cmake --build --preset native --parallel "$jobs" || return 1
  stage "Native tests (build/native)"
  ctest --preset native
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

started=$SECONDS
native || failed+=(native)
echo "(native: $((SECONDS - started)) s)"
started=$SECONDS
windows || failed+=(windows)
echo "(windows: $((SECONDS - started)) s)"
started=$SECONDS
stage "Fuzz smoke: every fuzz target for a few seconds (build/fuzz)"
bash scripts/fuzz.sh 5 || failed+=(fuzz)
echo "(fuzz: $((SECONDS - started)) s)"

echo
if [ ${#failed[@]} -ne 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All tests passed."
